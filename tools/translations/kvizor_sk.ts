<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Launcher</name>
    <message>
        <source>the list is too large for this computer&apos;s memory</source>
        <translation>zoznam je pre pamäť tohto počítača príliš veľký</translation>
    </message>
    <message>
        <source>takes one word list at most, the file to quiz</source>
        <translation>otvorí najviac jeden zoznam slovíčok, ten, ktorý sa má precvičovať</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nedá sa spustiť %1: %2</translation>
    </message>
    <message>
        <source>no home folder (HOME names none)</source>
        <translation>chýba domovský priečinok (premenná HOME žiadny neurčuje)</translation>
    </message>
    <message>
        <source>%1; starting on the sample instead</source>
        <translation>%1; spúšťam preto ukážkový zoznam</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>do priečinka %1 sa nedá vstúpiť</translation>
    </message>
    <message>
        <source>there is no Kvizor folder to import it into: no home folder (HOME names none)</source>
        <translation>niet priečinka Kvizor, do ktorého by sa zoznam dal prevziať: chýba domovský priečinok (premenná HOME žiadny neurčuje)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>priečinok %1 sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>v priečinku %1 sa nedá vytvoriť priečinok: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>do %1 sa nedá zapisovať: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>priečinok %1 sa nedá vytvoriť: %2</translation>
    </message>
    <message>
        <source>%1 holds %2 folders named after %3 already</source>
        <translation>v priečinku %1 je už %2 priečinkov pomenovaných podľa %3</translation>
    </message>
    <message>
        <source>cannot read the sample %1: %2</source>
        <translation>ukážkový zoznam %1 sa nedá prečítať: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 sa nedá vytvoriť: %2</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>line %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a ďalšie vynechané dvojice: %1</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Podrobnosti</translation>
    </message>
    <message>
        <source>Pairs left out</source>
        <translation>Vynechané dvojice</translation>
    </message>
    <message>
        <source>Pairs in the quiz: %1
Pairs with a changed word: %2
Pairs left out: %3</source>
        <translation>Dvojice na precvičovanie: %1
Dvojice s upraveným slovom: %2
Vynechané dvojice: %3</translation>
    </message>
    <message>
        <source>%1 is ready for the quiz, with changes.</source>
        <translation>Zoznam %1 je pripravený na precvičovanie, niečo v ňom však bolo treba upraviť.</translation>
    </message>
    <message>
        <source>A word is changed where the quiz could not ask it as it was written, and a pair is left out where the quiz could not ask it at all.</source>
        <translation>Slovo sa upraví, keď sa nedá precvičovať tak, ako je napísané; dvojica sa vynechá, keď sa nedá precvičovať vôbec.</translation>
    </message>
    <message>
        <source>&amp;Start the quiz</source>
        <translation>&amp;Začať precvičovanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>%1 has nothing the quiz can ask, so no quiz starts.</source>
        <translation>V zozname %1 nie je nič, čo by sa dalo precvičovať, preto sa precvičovanie nezačne.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>%1 cannot be opened for a quiz.</source>
        <translation>Zoznam %1 sa nedá otvoriť na precvičovanie.</translation>
    </message>
    <message>
        <source>Every pair of the list was left out; the details say why.</source>
        <translation>Všetky dvojice zo zoznamu boli vynechané; prečo, to povedia podrobnosti.</translation>
    </message>
    <message>
        <source>The list holds no pairs of words.</source>
        <translation>Zoznam neobsahuje žiadne dvojice slovíčok.</translation>
    </message>
    <message>
        <source>%1 could not be made ready for the quiz.</source>
        <translation>Zoznam %1 sa nepodarilo pripraviť na precvičovanie.</translation>
    </message>
</context>
</TS>
