<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ReportDialog</name>
    <message numerus="yes">
        <source>and %n more pair(s) left out</source>
        <translation>
            <numerusform>and %n more pair left out</numerusform>
            <numerusform>and %n more pairs left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more pair(s) changed</source>
        <translation>
            <numerusform>and %n more pair changed</numerusform>
            <numerusform>and %n more pairs changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In the quiz: %n pair(s)</source>
        <translation>
            <numerusform>In the quiz: %n pair</numerusform>
            <numerusform>In the quiz: %n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With a changed word: %n pair(s)</source>
        <translation>
            <numerusform>With a changed word: %n pair</numerusform>
            <numerusform>With a changed word: %n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n pair(s)</source>
        <translation>
            <numerusform>Left out: %n pair</numerusform>
            <numerusform>Left out: %n pairs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kvizor-worksheet</name>
    <message numerus="yes">
        <source>%1: a test of %n pair(s) written</source>
        <translation>
            <numerusform>%1: a test of %n pair written</numerusform>
            <numerusform>%1: a test of %n pairs written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: a list of %n pair(s) written</source>
        <translation>
            <numerusform>%1: a list of %n pair written</numerusform>
            <numerusform>%1: a list of %n pairs written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n entry(s) with no pair to ask passed over</source>
        <translation>
            <numerusform>; %n entry with no pair to ask passed over</numerusform>
            <numerusform>; %n entries with no pair to ask passed over</numerusform>
        </translation>
    </message>
</context>
</TS>
