<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
