<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Chooser</name>
    <message>
        <source>Choose a list to practise</source>
        <translation>Vyberte si zoznam na precvičovanie</translation>
    </message>
    <message>
        <source>&amp;Your lists in %1:</source>
        <translation>&amp;Vaše zoznamy v %1:</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Zoznam</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Dvojice</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Naposledy precvičované</translation>
    </message>
    <message>
        <source>Your lists</source>
        <translation>Vaše zoznamy</translation>
    </message>
    <message>
        <source>To change a list, edit your own file (Edit the list): Kvizor takes it in again the next time you open it. The copy in the Kvizor folder is Kvizor&apos;s own. A list dropped onto this window opens too.</source>
        <translation>Ak chcete zoznam zmeniť, upravte svoj vlastný súbor (Upraviť zoznam): Kvizor si ho pri ďalšom otvorení prevezme znova. Kópia v priečinku Kvizor patrí Kvizoru. Otvorí sa aj zoznam, ktorý pustíte na toto okno.</translation>
    </message>
    <message>
        <source>&amp;Open a list…</source>
        <translation>&amp;Otvoriť zoznam…</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Ukázať v &amp;priečinku</translation>
    </message>
    <message>
        <source>&amp;Edit the list</source>
        <translation>&amp;Upraviť zoznam</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>O&amp;dstrániť</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Tlačiť…</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Začať</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>zatiaľ nie</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>Otvoriť zoznam</translation>
    </message>
    <message>
        <source>Your own file %1 is no longer there, so it cannot be edited. Open the list again where it is now.</source>
        <translation>Váš súbor %1 už tam nie je, preto sa nedá upraviť. Otvorte zoznam znova tam, kde je teraz.</translation>
    </message>
    <message>
        <source>Remove %1 from your lists? Its folder goes to the trash.</source>
        <translation>Odstrániť %1 z vašich zoznamov? Jeho priečinok pôjde do koša.</translation>
    </message>
    <message>
        <source>Remove %1 from your lists? Its folder goes to the trash; your own file %2 stays where it is.</source>
        <translation>Odstrániť %1 z vašich zoznamov? Jeho priečinok pôjde do koša; váš súbor %2 zostane tam, kde je.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash.</source>
        <translation>%1 sa nepodarilo presunúť do koša.</translation>
    </message>
    <message>
        <source>Sample words</source>
        <translation>Ukážkové slovíčka</translation>
    </message>
    <message>
        <source>My words (the Kvizor folder&apos;s list)</source>
        <translation>Moje slovíčka (zoznam priečinka Kvizor)</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Súbory CSV</translation>
    </message>
    <message>
        <source>Tab-separated lists</source>
        <translation>Zoznamy oddelené tabulátormi</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textové súbory</translation>
    </message>
    <message>
        <source>KDE vocabulary files</source>
        <translation>Súbory slovíčok z KDE</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Zoznamy slovíčok</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Keep it</source>
        <translation>&amp;Ponechať</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabuľky</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Webové stránky</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Súbory XML</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>it was saved as UTF-8 with a byte-order mark, which the quiz does not read</source>
        <translation>bol uložený v UTF-8 so značkou poradia bajtov, ktorú kvíz nečíta</translation>
    </message>
    <message>
        <source>it was saved as UTF-16, which the quiz does not read</source>
        <translation>bol uložený v UTF-16, ktoré kvíz nečíta</translation>
    </message>
    <message>
        <source>it was saved as UTF-8, so the quiz would show its letters wrongly (&quot;jeĹľko&quot; for &quot;ježko&quot;)</source>
        <translation>bol uložený v UTF-8, takže kvíz by ukazoval písmená nesprávne („jeĹľko“ namiesto „ježko“)</translation>
    </message>
    <message>
        <source>its lines end in different ways</source>
        <translation>jeho riadky sa končia rôzne</translation>
    </message>
    <message>
        <source>its numbers have gaps, repeats or are out of order</source>
        <translation>jeho čísla majú medzery, opakujú sa alebo nie sú po poradí</translation>
    </message>
    <message>
        <source>nothing in it can be asked</source>
        <translation>nedá sa z neho nič opýtať</translation>
    </message>
    <message>
        <source>it could not be written again in %1</source>
        <translation>nepodarilo sa ho znova zapísať do %1</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Tab</source>
        <translation>Tabulátor</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>Bodkočiarka ;</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Čiarka ,</translation>
    </message>
    <message>
        <source>Equals sign between blanks &quot; = &quot;</source>
        <translation>Znak rovnosti medzi medzerami &quot; = &quot;</translation>
    </message>
    <message>
        <source>En dash between blanks &quot; – &quot;</source>
        <translation>Pomlčka medzi medzerami &quot; – &quot;</translation>
    </message>
    <message>
        <source>Em dash between blanks &quot; — &quot;</source>
        <translation>Dlhá pomlčka medzi medzerami &quot; — &quot;</translation>
    </message>
    <message>
        <source>Hyphen between blanks &quot; - &quot;</source>
        <translation>Spojovník medzi medzerami &quot; - &quot;</translation>
    </message>
    <message>
        <source>Arrow between blanks &quot; → &quot;</source>
        <translation>Šípka medzi medzerami &quot; → &quot;</translation>
    </message>
    <message>
        <source>Arrow of a hyphen between blanks &quot; -&gt; &quot;</source>
        <translation>Šípka zo spojovníka medzi medzerami &quot; -&gt; &quot;</translation>
    </message>
    <message>
        <source>Arrow of an equals sign between blanks &quot; =&gt; &quot;</source>
        <translation>Šípka zo znaku rovnosti medzi medzerami &quot; =&gt; &quot;</translation>
    </message>
    <message>
        <source>Colon between blanks &quot; : &quot;</source>
        <translation>Dvojbodka medzi medzerami &quot; : &quot;</translation>
    </message>
    <message>
        <source>Colon and a blank &quot;: &quot;</source>
        <translation>Dvojbodka a medzera &quot;: &quot;</translation>
    </message>
    <message>
        <source>Vertical bar between blanks &quot; | &quot;</source>
        <translation>Zvislá čiara medzi medzerami &quot; | &quot;</translation>
    </message>
    <message>
        <source>Two blanks or more (aligned columns)</source>
        <translation>Dve medzery a viac (zarovnané stĺpce)</translation>
    </message>
    <message>
        <source>Vertical bar |</source>
        <translation>Zvislá čiara |</translation>
    </message>
    <message>
        <source>Colon :</source>
        <translation>Dvojbodka :</translation>
    </message>
    <message>
        <source>A blank</source>
        <translation>Medzera</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglicky</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovensky</translation>
    </message>
    <message>
        <source>How %1 is read</source>
        <translation>Ako sa číta %1</translation>
    </message>
    <message>
        <source>How %1 is read: change a choice and the pairs follow.</source>
        <translation>Ako sa číta %1: zmeňte voľbu a dvojice sa podľa nej hneď zmenia.</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kódovanie:</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Oddeľovač:</translation>
    </message>
    <message>
        <source>E&amp;nglish column:</source>
        <translation>&amp;Anglický stĺpec:</translation>
    </message>
    <message>
        <source>S&amp;lovak column:</source>
        <translation>&amp;Slovenský stĺpec:</translation>
    </message>
    <message>
        <source>First line a &amp;header:</source>
        <translation>Prvý riadok je &amp;hlavička:</translation>
    </message>
    <message>
        <source>As the import tells</source>
        <translation>Ako určí import</translation>
    </message>
    <message>
        <source>Yes: it names the columns</source>
        <translation>Áno: pomenúva stĺpce</translation>
    </message>
    <message>
        <source>No: it is a pair</source>
        <translation>Nie: je to dvojica</translation>
    </message>
    <message>
        <source>&amp;Marks to drop:</source>
        <translation>&amp;Značky na vypustenie:</translation>
    </message>
    <message>
        <source>As the import finds them</source>
        <translation>Ako ich nájde import</translation>
    </message>
    <message>
        <source>None: keep each line whole</source>
        <translation>Žiadne: každý riadok celý</translation>
    </message>
    <message>
        <source>Bullets and symbols</source>
        <translation>Odrážky a symboly</translation>
    </message>
    <message>
        <source>Running numbers</source>
        <translation>Poradové čísla</translation>
    </message>
    <message>
        <source>Check boxes</source>
        <translation>Zaškrtávacie políčka</translation>
    </message>
    <message>
        <source>A chat&apos;s time and name</source>
        <translation>Čas a meno z četu</translation>
    </message>
    <message>
        <source>Shee&amp;t:</source>
        <translation>&amp;Tabuľkový hárok:</translation>
    </message>
    <message>
        <source>Every sheet</source>
        <translation>Všetky hárky</translation>
    </message>
    <message>
        <source>&amp;Pairs as the quiz will ask them:</source>
        <translation>&amp;Dvojice, ako sa ich kvíz opýta:</translation>
    </message>
    <message>
        <source>Pairs as the quiz will ask them</source>
        <translation>Dvojice, ako sa ich kvíz opýta</translation>
    </message>
    <message>
        <source>Lines left &amp;out:</source>
        <translation>&amp;Vynechané riadky:</translation>
    </message>
    <message>
        <source>Lines left out</source>
        <translation>Vynechané riadky</translation>
    </message>
    <message>
        <source>&amp;Use these choices</source>
        <translation>&amp;Použiť tieto voľby</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>As the import tells it</source>
        <translation>Ako ho určí import</translation>
    </message>
    <message>
        <source>Code page 1250 (Windows)</source>
        <translation>Kódová stránka 1250 (Windows)</translation>
    </message>
    <message>
        <source>IBM 852 (DOS Latin 2)</source>
        <translation>IBM 852 (DOS Latin 2)</translation>
    </message>
    <message>
        <source>Kamenický (KEYBCS2)</source>
        <translation>Kamenických (KEYBCS2)</translation>
    </message>
    <message>
        <source>Mac Central European</source>
        <translation>Mac, stredoeurópske</translation>
    </message>
    <message>
        <source>As the import finds it</source>
        <translation>Ako ho nájde import</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Stĺpec %1</translation>
    </message>
    <message>
        <source>Choose two different columns for the English and the Slovak words.</source>
        <translation>Vyberte pre anglické a slovenské slová dva rôzne stĺpce.</translation>
    </message>
    <message>
        <source>What the import chose:</source>
        <translation>Čo import zvolil:</translation>
    </message>
    <message>
        <source>Pairs in the quiz: %1; pairs left out: %2</source>
        <translation>Dvojice v kvíze: %1; vynechané dvojice: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>a ďalšie: %1</translation>
    </message>
</context>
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
    <message>
        <source>Getting %1 ready for the quiz…</source>
        <translation>Zoznam %1 sa pripravuje na precvičovanie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>cannot put the list&apos;s dictionary in %1: %2 there is %3, not a file</source>
        <translation>slovník zoznamu sa nedá uložiť do priečinka %1: %2 je tam %3, nie súbor</translation>
    </message>
    <message>
        <source>cannot put the list&apos;s dictionary in %1: %2</source>
        <translation>slovník zoznamu sa nedá uložiť do priečinka %1: %2</translation>
    </message>
    <message>
        <source>list</source>
        <translation>zoznam</translation>
    </message>
    <message>
        <source>the list cannot be read: %1</source>
        <translation>zoznam sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>the list changed each time it was read; open it again once it is written</source>
        <translation>zoznam sa pri každom čítaní zmenil; otvorte ho znova, keď bude celý zapísaný</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to %2, which does not exist</source>
        <translation>%1 je symbolický odkaz na %2, ktorý neexistuje</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 je súbor, nie priečinok</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 je %2, nie priečinok</translation>
    </message>
    <message>
        <source>the home folder %1 does not exist</source>
        <translation>domovský priečinok %1 neexistuje</translation>
    </message>
    <message>
        <source>cannot enter %1: %2; no quiz starts</source>
        <translation>do priečinka %1 sa nedá vstúpiť: %2; precvičovanie sa nezačne</translation>
    </message>
    <message>
        <source>%1: %2; it is your own, so Kvizor leaves it as it is</source>
        <translation>%1: %2; je váš, preto ho Kvizor necháva tak, ako je</translation>
    </message>
    <message>
        <source>%1: %2; it cannot be brought back (%3), so no quiz starts</source>
        <translation>%1: %2; nedá sa opraviť (%3), preto sa kvíz nezačne</translation>
    </message>
    <message>
        <source>%1: %2; brought back to code page 1250 and numbered again, the edited version kept as %3</source>
        <translation>%1: %2; prevedený späť do kódovej stránky 1250 a znova očíslovaný, upravená verzia je uložená ako %3</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 sa nedá odstrániť: %2</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The &amp;list, both words</source>
        <translation>&amp;Zoznam, obe slová</translation>
    </message>
    <message>
        <source>A &amp;test, with its answer key on a last page</source>
        <translation>&amp;Test so správnymi odpoveďami na poslednej strane</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Tlačiť:</translation>
    </message>
    <message>
        <source>English, then Slovak</source>
        <translation>Najprv anglicky, potom slovensky</translation>
    </message>
    <message>
        <source>Slovak, then English</source>
        <translation>Najprv slovensky, potom anglicky</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Slová:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Tlačiť…</translation>
    </message>
    <message>
        <source>%1 has no pair of words to print.</source>
        <translation>%1 nemá žiadnu dvojicu slov na vytlačenie.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 sa nedá prečítať: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>line %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Podrobnosti</translation>
    </message>
    <message>
        <source>%1 is ready for the quiz, but some words had to be changed and some pairs left out.</source>
        <translation>Zoznam %1 je pripravený na precvičovanie, niektoré slová však bolo treba upraviť a niektoré dvojice vynechať.</translation>
    </message>
    <message>
        <source>%1 is ready for the quiz, but some pairs had to be left out.</source>
        <translation>Zoznam %1 je pripravený na precvičovanie, niektoré dvojice však bolo treba vynechať.</translation>
    </message>
    <message>
        <source>%1 is ready for the quiz, but some words had to be changed.</source>
        <translation>Zoznam %1 je pripravený na precvičovanie, niektoré slová však bolo treba upraviť.</translation>
    </message>
    <message>
        <source>%1 is ready for the quiz, with changes.</source>
        <translation>Zoznam %1 je pripravený na precvičovanie, niečo v ňom však bolo treba upraviť.</translation>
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
    <message>
        <source>The list was changed in an editor in a way the quiz could not read:</source>
        <translation>Zoznam bol v editore zmenený tak, že ho kvíz nevedel prečítať:</translation>
    </message>
    <message>
        <source>Kvizor brought it back to the quiz&apos;s letters and numbered its pairs 1 to %1. The version as edited is kept as %2.</source>
        <translation>Kvizor ho previedol späť na písmená kvízu a očísloval jeho dvojice od 1 po %1. Verzia, ako ste ju upravili, je uložená ako %2.</translation>
    </message>
    <message>
        <source>To change a list you opened from your own file, edit that file: Kvizor takes it in again the next time you open it.</source>
        <translation>Ak chcete zmeniť zoznam, ktorý ste otvorili zo svojho súboru, upravte ten súbor: Kvizor si ho pri ďalšom otvorení prevezme znova.</translation>
    </message>
    <message>
        <source>%1 was mended for the quiz.</source>
        <translation>Zoznam %1 bol pre kvíz opravený.</translation>
    </message>
    <message>
        <source>It cannot be brought back (%1), so no quiz starts: it would show wrong letters. Save it again as it was, or open your own list again.</source>
        <translation>Nedá sa opraviť (%1), preto sa kvíz nezačne: ukazoval by nesprávne písmená. Uložte ho znova tak, ako bol, alebo znova otvorte svoj vlastný zoznam.</translation>
    </message>
    <message>
        <source>The list was changed in an editor in a way the quiz cannot read well:</source>
        <translation>Zoznam bol v editore zmenený tak, že ho kvíz nevie dobre prečítať:</translation>
    </message>
    <message>
        <source>It is your own file, so Kvizor leaves it as it is. Some questions may come out empty or never come.</source>
        <translation>Je to váš súbor, preto ho Kvizor necháva tak, ako je. Niektoré otázky môžu byť prázdne alebo neprídu vôbec.</translation>
    </message>
    <message>
        <source>It is your own file, so Kvizor leaves it as it is, and no quiz starts: it would show wrong letters. In your editor, save it with the encoding Windows-1250 (Central European), or open it under another name with Open a list… to have Kvizor take it in.</source>
        <translation>Je to váš súbor, preto ho Kvizor necháva tak, ako je, a kvíz sa nezačne: ukazoval by nesprávne písmená. V editore ho uložte s kódovaním Windows-1250 (stredoeurópske) alebo ho otvorte pod iným názvom cez Otvoriť zoznam…, aby si ho Kvizor prevzal.</translation>
    </message>
    <message>
        <source>%1 needs mending.</source>
        <translation>Zoznam %1 treba opraviť.</translation>
    </message>
    <message>
        <source>&amp;Adjust…</source>
        <translation>&amp;Upraviť…</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>line %1, “%2”</source>
        <translation>riadok %1, „%2“</translation>
    </message>
    <message>
        <source>the line has no dash or tab between the two words</source>
        <translation>na riadku nie je pomlčka ani tabulátor medzi dvoma slovami</translation>
    </message>
    <message>
        <source>the symbol %1 can&apos;t be written with the quiz&apos;s letters</source>
        <translation>symbol %1 sa nedá napísať písmenami kvízu</translation>
    </message>
    <message>
        <source>the same pair as on line %1</source>
        <translation>tá istá dvojica ako na riadku %1</translation>
    </message>
    <message>
        <source>%1: left out: %2</source>
        <translation>%1: vynechaná: %2</translation>
    </message>
    <message>
        <source>%1: changed: %2</source>
        <translation>%1: zmenená: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more pair(s) left out</source>
        <translation>
            <numerusform>a ešte %n vynechaná dvojica</numerusform>
            <numerusform>a ešte %n vynechané dvojice</numerusform>
            <numerusform>a ešte %n vynechaných dvojíc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more pair(s) changed</source>
        <translation>
            <numerusform>a ešte %n zmenená dvojica</numerusform>
            <numerusform>a ešte %n zmenené dvojice</numerusform>
            <numerusform>a ešte %n zmenených dvojíc</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes, line by line</source>
        <translation>Zmeny po riadkoch</translation>
    </message>
    <message numerus="yes">
        <source>In the quiz: %n pair(s)</source>
        <translation>
            <numerusform>Na precvičovanie: %n dvojica</numerusform>
            <numerusform>Na precvičovanie: %n dvojice</numerusform>
            <numerusform>Na precvičovanie: %n dvojíc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With a changed word: %n pair(s)</source>
        <translation>
            <numerusform>S upraveným slovom: %n dvojica</numerusform>
            <numerusform>S upraveným slovom: %n dvojice</numerusform>
            <numerusform>S upraveným slovom: %n dvojíc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n pair(s)</source>
        <translation>
            <numerusform>Vynechané: %n dvojica</numerusform>
            <numerusform>Vynechané: %n dvojice</numerusform>
            <numerusform>Vynechané: %n dvojíc</numerusform>
        </translation>
    </message>
    <message>
        <source>A word is changed where the quiz could not ask it as it was written, and a pair is left out where the quiz could not ask it at all. Details lists each at its line of your list.</source>
        <translation>Slovo sa upraví tam, kde by sa ho kvíz nemohol opýtať tak, ako je napísané, a dvojica sa vynechá tam, kde by sa jej kvíz nemohol opýtať vôbec. Podrobnosti uvádzajú každú zmenu pri jej riadku vo vašom zozname.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Test: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Meno: %1</translation>
    </message>
    <message>
        <source>Write the Slovak word beside each English one.</source>
        <translation>Ku každému anglickému slovu napíšte slovenské.</translation>
    </message>
    <message>
        <source>Write the English word beside each Slovak one.</source>
        <translation>Ku každému slovenskému slovu napíšte anglické.</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <translation>Správne odpovede: %1</translation>
    </message>
</context>
<context>
    <name>kvizor-check</name>
    <message>
        <source>Usage: kvizor-check [FILE]
Checks a Kvizor dictionary (default: slovnik.txt in the current folder) with the
program&apos;s own reader and reports, one line each as FILE:LINE:COLUMN: error|warning:
what would make the program fail or quiz wrongly: invalid numbers, a UTF-8
byte-order mark or UTF-8 text, numbers out of order, missing or repeated numbers,
entries that do not split into two parts; and last the count it draws from.
A word list without numbers, UTF-16 text and lines ended by a carriage return
alone are one error each, with the kvizor-import command that makes a dictionary
of the file. The file is only read.

Exit status: 0 no findings, 1 warnings only, 2 errors (or a usage error, or out of
memory), 3 the report could not be written (for instance, the disk is full).
</source>
        <translation>Použitie: kvizor-check [SÚBOR]
Skontroluje slovník programu Kvizor (predvolene slovnik.txt v aktuálnom priečinku)
vlastnou čítačkou programu a ohlási, každé na jednom riadku v tvare
SÚBOR:RIADOK:STĹPEC: error|warning:, čo by spôsobilo, že program zlyhá alebo sa pýta
nesprávne: neplatné čísla, značku poradia bajtov UTF-8 alebo text v UTF-8, čísla mimo
poradia, chýbajúce alebo opakované čísla, položky, ktoré sa nerozdelia na dve časti;
a nakoniec počet, z ktorého program vyberá.
Zoznam slovíčok bez čísel, text v UTF-16 a riadky ukončené samotným znakom CR sú po
jednej chybe, s príkazom kvizor-import, ktorý zo súboru urobí slovník.
Súbor sa iba číta.

Návratový kód: 0 nič sa nenašlo, 1 iba upozornenia, 2 chyby (alebo chybné použitie,
alebo nedostatok pamäti), 3 správu sa nepodarilo zapísať (napríklad je plný disk).
</translation>
    </message>
    <message>
        <source>one file only</source>
        <translation>iba jeden súbor</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>chyba zápisu: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nedostatok pamäti</translation>
    </message>
    <message>
        <source>invalid number %1: every pass of the program fails with &quot;Invalid numeric input&quot;</source>
        <translation>neplatné číslo %1: program pri každom čítaní zlyhá s hlásením &quot;Invalid numeric input&quot;</translation>
    </message>
    <message>
        <source>the file changed while it was checked: check it again</source>
        <translation>súbor sa počas kontroly zmenil: skontrolujte ho znova</translation>
    </message>
    <message>
        <source>no entries: every question is empty</source>
        <translation>žiadne položky: každá otázka je prázdna</translation>
    </message>
    <message>
        <source>no entry is numbered %1</source>
        <translation>žiadna položka nemá číslo %1</translation>
    </message>
    <message>
        <source>no entries are numbered %1 to %2</source>
        <translation>žiadna položka nemá čísla od %1 po %2</translation>
    </message>
    <message>
        <source>%1: drawing one asks an empty question</source>
        <translation>%1: keď sa vylosuje, otázka je prázdna</translation>
    </message>
    <message>
        <source>number %1 is never drawn: the program draws 1 to %2, the number on the last entry</source>
        <translation>číslo %1 sa nikdy nevylosuje: program vyberá od 1 po %2, teda po číslo poslednej položky</translation>
    </message>
    <message>
        <source>number %1 comes after %2 on line %3: out of order</source>
        <translation>číslo %1 je až za číslom %2 z riadka %3: čísla nie sú po poradí</translation>
    </message>
    <message>
        <source>count %1: the program draws numbers 1 to %1</source>
        <translation>počet %1: program vyberá čísla od 1 po %1</translation>
    </message>
    <message>
        <source>the last entry is numbered 0: every question asks number 1</source>
        <translation>posledná položka má číslo 0: každá otázka sa pýta na číslo 1</translation>
    </message>
    <message>
        <source>the last entry is numbered %1: the draw wraps around to some 4 billion numbers and almost every question is empty</source>
        <translation>posledná položka má číslo %1: losovanie pretečie na asi 4 miliardy čísel a takmer každá otázka je prázdna</translation>
    </message>
    <message>
        <source>no words after the number: the question and the answer are empty</source>
        <translation>za číslom nie sú slová: otázka aj odpoveď sú prázdne</translation>
    </message>
    <message>
        <source>no blank splits %1 into two parts (a tab does not split): the second part is empty</source>
        <translation>žiadna medzera nerozdeľuje %1 na dve časti (tabulátor nerozdeľuje): druhá časť je prázdna</translation>
    </message>
    <message>
        <source>no blank splits %1 into two parts: the second part is empty</source>
        <translation>žiadna medzera nerozdeľuje %1 na dve časti: druhá časť je prázdna</translation>
    </message>
    <message>
        <source>the line ends with a blank: the second part is empty, the first is %1</source>
        <translation>riadok končí medzerou: druhá časť je prázdna, prvá je %1</translation>
    </message>
    <message>
        <source>the first part is empty: the second is %1</source>
        <translation>prvá časť je prázdna: druhá je %1</translation>
    </message>
    <message>
        <source>the first part %1 begins with a blank, which an answer must repeat</source>
        <translation>prvá časť %1 sa začína medzerou, ktorú musí zopakovať aj odpoveď</translation>
    </message>
    <message>
        <source>the first part %1 ends with a blank, which an answer must repeat</source>
        <translation>prvá časť %1 končí medzerou, ktorú musí zopakovať aj odpoveď</translation>
    </message>
    <message>
        <source>a tab in %1: it cannot be typed as an answer</source>
        <translation>tabulátor v %1: ten sa do odpovede napísať nedá</translation>
    </message>
    <message>
        <source>a control character in %1: it cannot be typed as an answer</source>
        <translation>riadiaci znak v %1: ten sa do odpovede napísať nedá</translation>
    </message>
    <message>
        <source>every pass of the program fails with &quot;Invalid numeric input&quot;</source>
        <translation>program pri každom čítaní zlyhá s hlásením &quot;Invalid numeric input&quot;</translation>
    </message>
    <message>
        <source>%1 text (it begins with that byte-order mark), not code page 1250: %2; make a dictionary of it: %3</source>
        <translation>text v %1 (začína sa touto značkou poradia bajtov), nie v kódovej stránke 1250: %2; urobte z neho slovník: %3</translation>
    </message>
    <message>
        <source>lines end with a carriage return alone (%1 of them, the first here): the program ends no line there and reads the lines as one; make a dictionary of it: %2</source>
        <translation>riadky končia samotným znakom CR (takých je %1, prvý je tu): program tam riadok neukončí a prečíta všetky riadky ako jeden; urobte z neho slovník: %2</translation>
    </message>
    <message>
        <source>no number on this line: this is %2, not a numbered dictionary, and %3; make a dictionary of it: %4</source>
        <translation>na tomto riadku nie je číslo: je to %2, nie očíslovaný slovník, a %3; urobte z neho slovník: %4</translation>
    </message>
    <message>
        <source>no number on %1 lines, the first here: this is %2, not a numbered dictionary, and %3; make a dictionary of it: %4</source>
        <translation>riadky bez čísla: %1, prvý je tu: je to %2, nie očíslovaný slovník, a %3; urobte z neho slovník: %4</translation>
    </message>
    <message>
        <source>UTF-8 byte-order mark before the first number: %1</source>
        <translation>značka poradia bajtov UTF-8 pred prvým číslom: %1</translation>
    </message>
    <message>
        <source>; remove it: %1</source>
        <translation>; odstráňte ju: %1</translation>
    </message>
    <message>
        <source>text looks like UTF-8, not code page 1250 (1 line): the quiz shows and expects wrong letters; make a code page 1250 dictionary of it: %2</source>
        <translation>text vyzerá ako UTF-8, nie ako kódová stránka 1250 (1 riadok): kvíz ukazuje a očakáva nesprávne písmená; urobte z neho slovník v kódovej stránke 1250: %2</translation>
    </message>
    <message>
        <source>text looks like UTF-8, not code page 1250 (%1 lines): the quiz shows and expects wrong letters; make a code page 1250 dictionary of it: %2</source>
        <translation>text vyzerá ako UTF-8, nie ako kódová stránka 1250 (riadky: %1): kvíz ukazuje a očakáva nesprávne písmená; urobte z neho slovník v kódovej stránke 1250: %2</translation>
    </message>
    <message>
        <source>a tab-separated list</source>
        <translation>zoznam oddelený tabulátormi</translation>
    </message>
    <message>
        <source>a list separated by &quot;;&quot;</source>
        <translation>zoznam oddelený znakom &quot;;&quot;</translation>
    </message>
    <message>
        <source>a comma-separated (CSV) list</source>
        <translation>zoznam oddelený čiarkami (CSV)</translation>
    </message>
    <message>
        <source>a list of &quot;word - word&quot; pairs</source>
        <translation>zoznam dvojíc &quot;slovo - slovo&quot;</translation>
    </message>
    <message>
        <source>a list of &quot;word = word&quot; pairs</source>
        <translation>zoznam dvojíc &quot;slovo = slovo&quot;</translation>
    </message>
    <message>
        <source>a list of words</source>
        <translation>zoznam slov</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> a ďalšie (%1)</translation>
    </message>
    <message>
        <source>number %1 is on lines %2: the quiz joins them into %3 and %4</source>
        <translation>číslo %1 je na riadkoch %2: kvíz ich spojí do %3 a %4</translation>
    </message>
</context>
<context>
    <name>kvizor-export</name>
    <message>
        <source>Usage: kvizor-export [-o FILE [--force]] [DICTIONARY]
Writes a Kvizor dictionary (default: slovnik.txt in the current folder) as UTF-8
CSV with an &quot;english,slovak&quot; header, one entry a line, split as the quiz splits
it, to standard output (also -o -) or, atomically, to FILE (--force replaces an
existing one, or a symbolic link itself; never a folder, FIFO, device or socket).
Warns, as DICTIONARY:LINE:COLUMN: warning: ..., where the quiz does what the CSV
does not show: repeated or missing numbers, entries never drawn or not split.
kvizor-import FILE.csv gives the entries back, numbered 1 to N.

Exit status: 0 no findings, 1 warnings, 2 an error (nothing written).
</source>
        <translation>Použitie: kvizor-export [-o SÚBOR [--force]] [SLOVNÍK]
Zapíše slovník programu Kvizor (predvolene slovnik.txt v aktuálnom priečinku) ako CSV
v UTF-8 s úvodným riadkom &quot;english,slovak&quot;, jednu položku na riadok, rozdelenú tak,
ako ju delí kvíz, na štandardný výstup (aj -o -) alebo atomicky do SÚBORU (--force
nahradí existujúci súbor alebo samotný symbolický odkaz; nikdy nie priečinok, FIFO,
zariadenie ani soket).
Upozorní v tvare SLOVNÍK:RIADOK:STĹPEC: warning: ... tam, kde kvíz robí niečo, čo
CSV neukáže: opakované alebo chýbajúce čísla, položky, ktoré sa nikdy nevylosujú
alebo sa nerozdelia.
kvizor-import SÚBOR.csv vráti položky späť, očíslované od 1 po N.

Návratový kód: 0 nič sa nenašlo, 1 upozornenia, 2 chyba (nič sa nezapísalo).
</translation>
    </message>
    <message>
        <source>one dictionary only</source>
        <translation>iba jeden slovník</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>štandardný výstup</translation>
    </message>
    <message>
        <source>%1: nothing written</source>
        <translation>%1: nič sa nezapísalo</translation>
    </message>
    <message>
        <source>%1: %2 entry exported</source>
        <translation>%1: exportované položky: %2</translation>
    </message>
    <message>
        <source>%1: %2 entries exported</source>
        <translation>%1: exportované položky: %2</translation>
    </message>
    <message>
        <source>invalid number %1: the program fails on this file with &quot;Invalid numeric input&quot;; the entry is exported all the same</source>
        <translation>neplatné číslo %1: program na tomto súbore zlyhá s hlásením &quot;Invalid numeric input&quot;; položka sa aj tak exportuje</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nedá sa prečítať: %1</translation>
    </message>
    <message>
        <source>the file changed while it was exported: export it again</source>
        <translation>súbor sa počas exportu zmenil: exportujte ho znova</translation>
    </message>
</context>
<context>
    <name>kvizor-import</name>
    <message>
        <source>unknown encoding %1: UTF-8, UTF-16LE, UTF-16BE, windows-1250, ISO-8859-2 or another that Qt knows</source>
        <translation>neznáme kódovanie %1: UTF-8, UTF-16LE, UTF-16BE, windows-1250, ISO-8859-2 alebo iné, ktoré Qt pozná</translation>
    </message>
    <message>
        <source>--append adds to a file: -o - is standard output</source>
        <translation>--append pridáva do súboru: -o - je štandardný výstup</translation>
    </message>
    <message>
        <source>no FILE to read</source>
        <translation>chýba SÚBOR, ktorý sa má prečítať</translation>
    </message>
    <message>
        <source>-o and --my-folder both name the output</source>
        <translation>-o aj --my-folder určujú výstup: stačí jedna z nich</translation>
    </message>
    <message>
        <source>--append needs -o FILE</source>
        <translation>--append potrebuje -o SÚBOR</translation>
    </message>
    <message>
        <source>--append and --force: choose one</source>
        <translation>--append a --force: vyberte si jednu z nich</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nedá sa prečítať: %1</translation>
    </message>
    <message>
        <source>%1: %2 entry written</source>
        <translation>%1: zapísané položky: %2</translation>
    </message>
    <message>
        <source>%1: %2 entries written</source>
        <translation>%1: zapísané položky: %2</translation>
    </message>
    <message>
        <source>, %1 in all</source>
        <translation>, spolu %1</translation>
    </message>
    <message>
        <source>; %1 change to a word</source>
        <translation>; zmeny slov: %1</translation>
    </message>
    <message>
        <source>; %1 changes to words</source>
        <translation>; zmeny slov: %1</translation>
    </message>
    <message>
        <source>; %1 pair left out (</source>
        <translation>; vynechané dvojice: %1 (</translation>
    </message>
    <message>
        <source>; %1 pairs left out (</source>
        <translation>; vynechané dvojice: %1 (</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>štandardný výstup</translation>
    </message>
    <message>
        <source>%1: nothing written</source>
        <translation>%1: nič sa nezapísalo</translation>
    </message>
    <message>
        <source>%1: every pair is there already: nothing written</source>
        <translation>%1: všetky dvojice tam už sú: nič sa nezapísalo</translation>
    </message>
    <message>
        <source>no pair to write: nothing written</source>
        <translation>niet dvojice, ktorú by bolo možné zapísať: nič sa nezapísalo</translation>
    </message>
    <message>
        <source>none (no home folder)</source>
        <translation>žiadny (chýba domovský priečinok)</translation>
    </message>
    <message>
        <source>Your Kvizor folder: %1</source>
        <translation>Váš priečinok Kvizor: %1</translation>
    </message>
    <message>
        <source>no Kvizor folder: the documents folder has no name (no home folder?)</source>
        <translation>chýba priečinok Kvizor: priečinok dokumentov nemá názov (chýba domovský priečinok?)</translation>
    </message>
    <message>
        <source>a Slovak side with a blank</source>
        <translation>slovenská strana s medzerou</translation>
    </message>
    <message>
        <source>an empty side</source>
        <translation>prázdna strana</translation>
    </message>
    <message>
        <source>no second field</source>
        <translation>chýba druhé pole</translation>
    </message>
    <message>
        <source>a character with no plain form</source>
        <translation>znak bez jednoduchého tvaru</translation>
    </message>
    <message>
        <source>more fields than the header names</source>
        <translation>viac polí, než pomenúva úvodný riadok</translation>
    </message>
    <message>
        <source>a quote never closed</source>
        <translation>neuzavretá úvodzovka</translation>
    </message>
    <message>
        <source>damaged text</source>
        <translation>poškodený text</translation>
    </message>
    <message>
        <source>a repeat</source>
        <translation>opakovanie</translation>
    </message>
    <message>
        <source>pair left out: %1</source>
        <translation>dvojica vynechaná: %1</translation>
    </message>
    <message>
        <source>the same pair as entry %1</source>
        <translation>tá istá dvojica ako položka %1</translation>
    </message>
    <message>
        <source>damaged text: U+FFFD stands where the file&apos;s bytes could not be read as its encoding</source>
        <translation>poškodený text: U+FFFD stojí tam, kde sa bajty súboru nedali prečítať v jeho kódovaní</translation>
    </message>
    <message>
        <source>no quote closes the field this quote opens: close it, or double a quote that is part of the word</source>
        <translation>pole, ktoré otvára táto úvodzovka, nič neuzatvára: uzavrite ho alebo zdvojte úvodzovku, ktorá patrí k slovu</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2: quote a field that holds the separator, as in &quot;thank you, sir&quot;</source>
        <translation>%1 polí tam, kde úvodný riadok pomenúva %2: pole, ktoré obsahuje oddeľovač, dajte do úvodzoviek, napríklad &quot;thank you, sir&quot;</translation>
    </message>
    <message>
        <source>no second field: the line holds no separator (looked for %1)</source>
        <translation>chýba druhé pole: na riadku nie je oddeľovač (hľadané: %1)</translation>
    </message>
    <message>
        <source>%1 has no form in code page 1250, plain or not</source>
        <translation>%1 nemá v kódovej stránke 1250 žiadny tvar, ani jednoduchý</translation>
    </message>
    <message>
        <source>the English side is empty</source>
        <translation>anglická strana je prázdna</translation>
    </message>
    <message>
        <source>the Slovak side is empty</source>
        <translation>slovenská strana je prázdna</translation>
    </message>
    <message>
        <source>the Slovak side %1 holds a blank: only the English side can be a phrase, as the quiz splits a line at its last blank; move the note or the particle to the English side, as in &quot;to learn (sa)&quot; and &quot;učiť&quot;</source>
        <translation>slovenská strana %1 obsahuje medzeru: slovným spojením môže byť iba anglická strana, lebo kvíz delí riadok pri poslednej medzere; poznámku alebo časticu presuňte na anglickú stranu, napríklad &quot;to learn (sa)&quot; a &quot;učiť&quot;</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>medzera</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>zalomenie riadka</translation>
    </message>
    <message>
        <source>a non-breaking space (U+00A0)</source>
        <translation>nezalomiteľná medzera (U+00A0)</translation>
    </message>
    <message>
        <source>white space %1</source>
        <translation>biely znak %1</translation>
    </message>
    <message>
        <source>%1 blanks</source>
        <translation>medzery (%1)</translation>
    </message>
    <message>
        <source>%1 blanks and other white space</source>
        <translation>medzery a iné biele znaky (%1)</translation>
    </message>
    <message>
        <source>invisible character %1 removed</source>
        <translation>odstránený neviditeľný znak %1</translation>
    </message>
    <message>
        <source>combining mark %1 with no letter before it removed</source>
        <translation>odstránené kombinujúce znamienko %1, pred ktorým nie je písmeno</translation>
    </message>
    <message>
        <source>%1 at the start removed</source>
        <translation>odstránené na začiatku: %1</translation>
    </message>
    <message>
        <source>%1 at the end removed</source>
        <translation>odstránené na konci: %1</translation>
    </message>
    <message>
        <source>%1 made one blank</source>
        <translation>zmenené na jednu medzeru: %1</translation>
    </message>
    <message>
        <source>%1 is a typographic mark that a keyboard does not type: written as &quot;%2&quot;</source>
        <translation>%1 je typografický znak, ktorý klávesnica nenapíše: zapísané ako &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is not in code page 1250: written as &quot;%2&quot;</source>
        <translation>%1 nie je v kódovej stránke 1250: zapísané ako &quot;%2&quot;</translation>
    </message>
    <message>
        <source>is a symbolic link: --append adds only to a regular file (name the file it points to); it is left as it is</source>
        <translation>je symbolický odkaz: --append pridáva iba do obyčajného súboru (uveďte súbor, na ktorý ukazuje); zostáva taký, aký je</translation>
    </message>
    <message>
        <source>has errors: nothing is appended to it (kvizor-check %1 lists them; kvizor-import --format kvizor repairs the numbering)</source>
        <translation>má chyby: nič sa doň nepridá (vypíše ich kvizor-check %1; číslovanie opraví kvizor-import --format kvizor)</translation>
    </message>
    <message>
        <source>number %1 where %2 is due: --append numbers on only after entries numbered 1 to N in their order</source>
        <translation>číslo %1 tam, kde má byť %2: --append čísluje ďalej iba za položkami očíslovanými od 1 po N v poradí</translation>
    </message>
    <message>
        <source>nothing is appended: repair the numbering first with --format kvizor (kvizor-import --format kvizor --force -o %1 %1)</source>
        <translation>nič sa nepridá: najprv opravte číslovanie voľbou --format kvizor (kvizor-import --format kvizor --force -o %1 %1)</translation>
    </message>
    <message>
        <source>the program stops reading at this Ctrl-Z, and text follows it that the quiz never shows</source>
        <translation>pri tomto Ctrl-Z program prestane čítať a za ním nasleduje text, ktorý kvíz nikdy neukáže</translation>
    </message>
    <message>
        <source>nothing is appended, so that no text is lost or hidden: remove the Ctrl-Z, or the text after it, first</source>
        <translation>nič sa nepridá, aby sa žiadny text nestratil ani neskryl: najprv odstráňte Ctrl-Z alebo text za ním</translation>
    </message>
    <message>
        <source>the list is full: its last entry is numbered %1, and %2 more would pass %3, the largest number the program reads; nothing is appended</source>
        <translation>zoznam je plný: jeho posledná položka má číslo %1 a ďalšie položky (%2) by prekročili %3, najväčšie číslo, ktoré program prečíta; nič sa nepridá</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>prečítané ako %1</translation>
    </message>
    <message>
        <source>%1, a flash-card export</source>
        <translation>%1, export kartičiek</translation>
    </message>
    <message>
        <source>%1, a Kvizor dictionary, renumbered</source>
        <translation>%1, slovník programu Kvizor, prečíslovaný</translation>
    </message>
    <message>
        <source>; %1 place the encoding could not read</source>
        <translation>; miesta, ktoré sa v kódovaní nedali prečítať: %1</translation>
    </message>
    <message>
        <source>; %1 places the encoding could not read</source>
        <translation>; miesta, ktoré sa v kódovaní nedali prečítať: %1</translation>
    </message>
    <message>
        <source>; the file names its columns</source>
        <translation>; súbor pomenúva svoje stĺpce</translation>
    </message>
    <message>
        <source>; the file names its columns, so %1 is not applied</source>
        <translation>; súbor pomenúva svoje stĺpce, preto sa %1 nepoužije</translation>
    </message>
    <message>
        <source>; only the first column has Slovak letters (&quot;%1&quot; at %2:%3), so it is read as the Slovak one (--no-swap reads it as English)</source>
        <translation>; slovenské písmená má iba prvý stĺpec (&quot;%1&quot; na %2:%3), preto sa číta ako slovenský (s --no-swap ako anglický)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source> or </source>
        <translation> alebo </translation>
    </message>
    <message>
        <source>the first line names its columns, %1, but no English and Slovak one: it is left out as a header; name them &quot;english&quot; and &quot;slovak&quot; to say which is which</source>
        <translation>prvý riadok pomenúva svoje stĺpce, %1, ale žiadny z nich nie je anglický a slovenský: vynechá sa ako úvodný riadok; pomenujte stĺpce &quot;english&quot; a &quot;slovak&quot;, aby bolo jasné, ktorý je ktorý</translation>
    </message>
    <message>
        <source>pairs, but no line holds %1</source>
        <translation>dvojice, ale žiadny riadok neobsahuje %1</translation>
    </message>
    <message>
        <source>pairs split by tabs</source>
        <translation>dvojice oddelené tabulátormi</translation>
    </message>
    <message>
        <source>pairs split by %1</source>
        <translation>dvojice oddelené: %1</translation>
    </message>
    <message>
        <source>; the running number before each pair left out</source>
        <translation>; poradové číslo pred každou dvojicou vynechané</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no header of a flash-card export: the line is read as a pair</source>
        <translation>&quot;%1&quot; nie je názov hlavičky exportu kartičiek: riadok sa číta ako dvojica</translation>
    </message>
    <message>
        <source>unknown separator &quot;%1&quot;: the names are %2, in any case, or the character itself</source>
        <translation>neznámy oddeľovač &quot;%1&quot;: názvy sú %2, akýmikoľvek písmenami, alebo priamo ten znak</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes: not a vocabulary</source>
        <translation>prvok má viac ako %1 atribútov: nie je to zoznam slovíčok</translation>
    </message>
    <message>
        <source>the entity reference &amp;%1; names nothing the file may use</source>
        <translation>odkaz na entitu &amp;%1; nepomenúva nič, čo súbor smie použiť</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>chybne utvorené XML: %1</translation>
    </message>
    <message>
        <source>no &lt;kvtml&gt; element: not a KVTML vocabulary</source>
        <translation>chýba prvok &lt;kvtml&gt;: nie je to zoznam slovíčok KVTML</translation>
    </message>
    <message>
        <source>the document type declares entities: refused, for they can expand without bound or read other files</source>
        <translation>definícia typu dokumentu deklaruje entity: odmietnuté, lebo sa môžu rozvinúť bez hraníc alebo čítať iné súbory</translation>
    </message>
    <message>
        <source>elements nest deeper than %1 levels: not a vocabulary</source>
        <translation>prvky sú vnorené hlbšie ako %1 úrovní: nie je to zoznam slovíčok</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;kvtml&gt;</source>
        <translation>koreňový prvok je &lt;%1&gt;, nie &lt;kvtml&gt;</translation>
    </message>
    <message>
        <source>code page 1250</source>
        <translation>kódová stránka 1250</translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 so značkou poradia bajtov</translation>
    </message>
    <message>
        <source>%1 without a byte-order mark</source>
        <translation>%1 bez značky poradia bajtov</translation>
    </message>
    <message>
        <source>a zip archive (an office document, or files packed together)</source>
        <translation>archív zip (dokument kancelárskeho programu alebo zbalené súbory)</translation>
    </message>
    <message>
        <source>an empty zip archive</source>
        <translation>prázdny archív zip</translation>
    </message>
    <message>
        <source>an old Microsoft Office document (.xls, .doc)</source>
        <translation>starý dokument Microsoft Office (.xls, .doc)</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>dokument PDF</translation>
    </message>
    <message>
        <source>a rich text (RTF) document</source>
        <translation>dokument RTF</translation>
    </message>
    <message>
        <source>a picture (PNG)</source>
        <translation>obrázok (PNG)</translation>
    </message>
    <message>
        <source>a picture (JPEG)</source>
        <translation>obrázok (JPEG)</translation>
    </message>
    <message>
        <source>a picture (GIF)</source>
        <translation>obrázok (GIF)</translation>
    </message>
    <message>
        <source>a compressed file (gzip)</source>
        <translation>komprimovaný súbor (gzip)</translation>
    </message>
    <message>
        <source>a compressed file (bzip2)</source>
        <translation>komprimovaný súbor (bzip2)</translation>
    </message>
    <message>
        <source>a compressed file (xz)</source>
        <translation>komprimovaný súbor (xz)</translation>
    </message>
    <message>
        <source>a compressed file (7-Zip)</source>
        <translation>komprimovaný súbor (7-Zip)</translation>
    </message>
    <message>
        <source>a compressed file (RAR)</source>
        <translation>komprimovaný súbor (RAR)</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>a binary file</source>
        <translation>binárny súbor</translation>
    </message>
    <message>
        <source>unknown separator %1: %2, one character, or text between blanks (&quot; / &quot;)</source>
        <translation>neznámy oddeľovač %1: %2, jeden znak alebo text medzi medzerami (&quot; / &quot;)</translation>
    </message>
    <message>
        <source>--columns %1: two different columns, English then Slovak, as in 1,2 or B,A</source>
        <translation>--columns %1: dva rôzne stĺpce, najprv anglický, potom slovenský, napríklad 1,2 alebo B,A</translation>
    </message>
    <message>
        <source>unknown format %1: %2</source>
        <translation>neznámy formát %1: %2</translation>
    </message>
    <message>
        <source>--columns says which column is which: --swap and --no-swap too</source>
        <translation>--columns určuje, ktorý stĺpec je ktorý: --swap a --no-swap tiež</translation>
    </message>
    <message>
        <source>%1, not a list the import reads: nothing is read from it; save the list as text (CSV) or open it in the program that made it (formats read: %2)</source>
        <translation>%1, nie zoznam, ktorý import číta: nič sa z neho nečíta; uložte zoznam ako text (CSV) alebo ho otvorte v programe, ktorý ho vytvoril (čítané formáty: %2)</translation>
    </message>
    <message>
        <source>no sheet %1: the sheets are %2</source>
        <translation>hárok %1 neexistuje: hárky sú %2</translation>
    </message>
    <message>
        <source>the words of columns %1 and %2</source>
        <translation>slová stĺpcov %1 a %2</translation>
    </message>
    <message>
        <source>; column %1 has the Slovak letters, so it is read as the Slovak one</source>
        <translation>; stĺpec %1 má slovenské písmená, preto sa číta ako slovenský</translation>
    </message>
    <message>
        <source>; the time and name a chat export puts before each message left out</source>
        <translation>; čas a meno, ktoré export rozhovoru dáva pred každú správu, vynechané</translation>
    </message>
    <message>
        <source>; the check box before each pair left out</source>
        <translation>; zaškrtávacie políčko pred každou dvojicou vynechané</translation>
    </message>
    <message>
        <source>; the bullet or mark before each pair left out</source>
        <translation>; odrážka alebo značka pred každou dvojicou vynechaná</translation>
    </message>
    <message>
        <source>IBM 852 (DOS Latin 2)</source>
        <translation>IBM 852 (DOS Latin 2)</translation>
    </message>
    <message>
        <source>Kamenický (KEYBCS2)</source>
        <translation>kódovanie Kamenických (KEYBCS2)</translation>
    </message>
    <message>
        <source>Mac Central European</source>
        <translation>stredoeurópske kódovanie Macu</translation>
    </message>
    <message>
        <source>Cork (TeX T1)</source>
        <translation>Cork (TeX T1)</translation>
    </message>
    <message>
        <source>; the pronunciation beside the words left out</source>
        <translation>; výslovnosť pri slovách vynechaná</translation>
    </message>
    <message>
        <source>; the part-of-speech marks left out</source>
        <translation>; označenia slovných druhov vynechané</translation>
    </message>
    <message>
        <source>the part-of-speech mark &quot;%1&quot;</source>
        <translation>označenie slovného druhu „%1“</translation>
    </message>
    <message>
        <source>the pronunciation &quot;%1&quot;</source>
        <translation>výslovnosť „%1“</translation>
    </message>
    <message>
        <source>a letter lost as &quot;?&quot;</source>
        <translation>písmeno stratené ako „?“</translation>
    </message>
    <message>
        <source>a line that is no item of the list</source>
        <translation>riadok, ktorý nie je položkou zoznamu</translation>
    </message>
    <message>
        <source>the line does not begin as the list&apos;s pairs do: a title or a note, not a pair</source>
        <translation>riadok sa nezačína tak ako dvojice zoznamu: je to nadpis alebo poznámka, nie dvojica</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a &quot;?&quot; stands for a letter that the program which saved the list could not write; save it again as UTF-8 or fix the word</source>
        <translation>„%1“: „?“ stojí namiesto písmena, ktoré program, čo zoznam uložil, nevedel zapísať; uložte ho znova v UTF-8 alebo slovo opravte</translation>
    </message>
    <message>
        <source>%1 left out: it is no part of the word</source>
        <translation>%1 vynechané: nie je súčasťou slova</translation>
    </message>
    <message>
        <source>blanks that align columns</source>
        <translation>medzery, ktoré zarovnávajú stĺpce</translation>
    </message>
    <message>
        <source>several pairs on a line, parted by %1, their words split by %2</source>
        <translation>viac dvojíc na riadku, oddelených: %1, ich slová oddelené: %2</translation>
    </message>
    <message>
        <source>, %1 pairs side by side on a line</source>
        <translation>, %1 dvojice vedľa seba na riadku</translation>
    </message>
    <message>
        <source>named by --encoding</source>
        <translation>určené voľbou --encoding</translation>
    </message>
    <message>
        <source>the file begins with the byte-order mark of UTF-8</source>
        <translation>súbor sa začína značkou poradia bajtov UTF-8</translation>
    </message>
    <message>
        <source>the file begins with a byte-order mark of UTF-16</source>
        <translation>súbor sa začína značkou poradia bajtov UTF-16</translation>
    </message>
    <message>
        <source>a zero byte stands beside each letter of ASCII, as in UTF-16</source>
        <translation>vedľa každého písmena ASCII stojí nulový bajt, ako v UTF-16</translation>
    </message>
    <message>
        <source>the XML declaration names it</source>
        <translation>uvádza ho deklarácia XML</translation>
    </message>
    <message>
        <source>every byte is in a well-formed sequence of UTF-8</source>
        <translation>každý bajt patrí do správnej postupnosti UTF-8</translation>
    </message>
    <message>
        <source>most letters beyond ASCII are well-formed UTF-8, a stray byte or two not</source>
        <translation>väčšina písmen mimo ASCII je správne UTF-8, len bajt či dva nie</translation>
    </message>
    <message>
        <source>libenca tells it by the letters of Slovak text</source>
        <translation>určí ho libenca podľa písmen slovenského textu</translation>
    </message>
    <message>
        <source>it reads as more Slovak letters than code page 1250 does</source>
        <translation>dáva viac slovenských písmen ako kódová stránka 1250</translation>
    </message>
    <message>
        <source>no other encoding reads its bytes as more Slovak letters</source>
        <translation>žiadne iné kódovanie z jeho bajtov nedá viac slovenských písmen</translation>
    </message>
    <message>
        <source>encoding: %1: %2</source>
        <translation>kódovanie: %1: %2</translation>
    </message>
    <message>
        <source>format: %1, as --format says</source>
        <translation>formát: %1, ako určuje --format</translation>
    </message>
    <message>
        <source>format: %1, told by the file&apos;s bytes</source>
        <translation>formát: %1, podľa bajtov súboru</translation>
    </message>
    <message>
        <source>format: %1, told by the file&apos;s text</source>
        <translation>formát: %1, podľa textu súboru</translation>
    </message>
    <message>
        <source>direction: the first column is English (the file does not say, and its letters do not tell otherwise; --swap turns it)</source>
        <translation>smer: prvý stĺpec je anglický (súbor to neuvádza a jeho písmená neukazujú inak; --swap to obráti)</translation>
    </message>
    <message>
        <source>direction: %1</source>
        <translation>smer: %1</translation>
    </message>
    <message>
        <source>not read as a list of pairs: only %1 of the first %2 lines are two words (read as %3); nothing is read from it; say how its lines split with --separator or --columns (--explain shows what was found)</source>
        <translation>neprečítané ako zoznam dvojíc: len %1 z prvých %2 riadkov sú dve slová (čítané ako %3); nič sa z neho nečíta; určte, ako sa jeho riadky delia, voľbou --separator alebo --columns (--explain ukáže, čo sa našlo)</translation>
    </message>
    <message>
        <source>separator: %1 splits %2 of the %3 lines looked at</source>
        <translation>oddeľovač: %1 delí %2 z %3 prezretých riadkov</translation>
    </message>
    <message>
        <source>decoration: %1, as two lines in three or more have it</source>
        <translation>ozdoba: %1, lebo ju majú aspoň dva riadky z troch</translation>
    </message>
    <message>
        <source>several pairs on a line: most lines part into pieces at %1, each of them a pair split by %2</source>
        <translation>viac dvojíc na riadku: väčšina riadkov sa delí na kúsky pri %1, každý z nich je dvojica oddelená %2</translation>
    </message>
    <message>
        <source>columns aligned by tabs: lines have empty fields between their words, so more tabs than one part two words</source>
        <translation>stĺpce zarovnané tabulátormi: riadky majú medzi slovami prázdne polia, preto dve slová delí aj viac tabulátorov</translation>
    </message>
    <message>
        <source>a column of running numbers: most lines begin with a number field</source>
        <translation>stĺpec poradových čísel: väčšina riadkov sa začína poľom s číslom</translation>
    </message>
    <message>
        <source>%1 pairs side by side: most lines have %2 fields, and the Slovak letters are in every second one</source>
        <translation>%1 dvojice vedľa seba: väčšina riadkov má %2 polí a slovenské písmená sú v každom druhom</translation>
    </message>
    <message>
        <source>header: the first line names the columns, %1</source>
        <translation>hlavička: prvý riadok pomenúva stĺpce, %1</translation>
    </message>
    <message>
        <source>, aligned by tabs</source>
        <translation>, zarovnané tabulátormi</translation>
    </message>
    <message>
        <source>separator: %1, as --separator says</source>
        <translation>oddeľovač: %1, ako určuje --separator</translation>
    </message>
    <message>
        <source>Usage: kvizor-import [OPTIONS] FILE...
Reads word lists and writes one Kvizor dictionary: entries numbered 1 to N, one
&quot;N english slovak&quot; a line, in code page 1250.

Inputs, recognised by their content:
  pairs       two fields a line split by a tab, &quot;;&quot;, &quot;,&quot;, &quot; - &quot;, &quot; – &quot;, &quot; — &quot;
              or &quot; = &quot;, mixed as the lines have them; CSV quoting; a header row
              (english/slovak, Anglický/Slovenský, AJ/SJ, Slovo/Preklad, ...) names
              the columns; running numbers (&quot;1.&quot;, &quot;2)&quot;) before the pairs are dropped
  kvtml       KVTML 1 and 2, the KDE vocabulary trainers&apos; files
  flashcards  flash-card note exports with &quot;#separator:&quot; and &quot;#html:&quot; lines
  kvizor      a Kvizor dictionary, renumbered 1 to N in the order of its lines
in UTF-8 (with or without a byte-order mark), UTF-16 (with or without one), code
page 1250 or ISO-8859-2, told by the bytes. FILE &quot;-&quot; is standard input.

Options:
  -o FILE          write FILE (atomically) instead of standard output
  --force          replace FILE when it exists
  --append         add the pairs after the entries FILE has, numbered on
  --my-folder      write slovnik.txt in your Kvizor folder, the one the menu
                   entry starts Kvizor in (named below)
  --format NAME    read every FILE as pairs, kvtml, flashcards or kvizor
  --separator SEP  split every line by SEP: tab, semicolon, comma, pipe, dash
                   (&quot; - &quot;), equals, ... or the character itself
  --columns E,S    the English word is in column E, the Slovak one in S
                   (counted from 1, or A, B, ... as a spreadsheet names them)
  --header         the first line names the columns: it is no pair
  --no-header      the first line is a pair, whatever it holds
  --sheet NAME     read only that sheet of a workbook (its name or number)
  --decoration D   drop D before each line: bullet, number, check-box or chat,
                   or none to keep every line whole (without it, what most
                   lines begin with)
  --explain        say what the import chose for each FILE, and why
  --swap           the first column is Slovak, the second English
  --no-swap        the first column is English, whatever its letters (without
                   either, a first column of Slovak letters beside one of none
                   is taken as the Slovak one)
  --encoding NAME  read every FILE in NAME (UTF-8, UTF-16LE, windows-1250,
                   ISO-8859-2, ...) instead of telling it by the bytes
  -h, --help       show this help
  --version        show the version

Every change to a word and every pair left out is reported on standard error as
FILE:LINE:COLUMN: warning: ...; the last line sums up.
Exit status: 0 nothing changed or left out, 1 warnings, 2 an error (nothing written).
</source>
        <translation>Použitie: kvizor-import [VOĽBY] SÚBOR...
Prečíta zoznamy slovíčok a zapíše z nich jeden slovník pre Kvizor: položky
očíslované od 1 po N, na každom riadku jedna v tvare &quot;N anglicky slovensky&quot;,
v kódovej stránke 1250.

Čo prečíta (pozná to podľa obsahu):
  pairs       dve polia na riadku oddelené tabulátorom, &quot;;&quot;, &quot;,&quot;, &quot; - &quot;, &quot; – &quot;, &quot; — &quot;
              alebo &quot; = &quot;, tak ako ich riadky majú; úvodzovky ako v CSV; úvodný riadok
              (english/slovak, Anglický/Slovenský, AJ/SJ, Slovo/Preklad, ...) pomenúva
              stĺpce; poradové čísla (&quot;1.&quot;, &quot;2)&quot;) pred dvojicami sa vynechajú
  kvtml       KVTML 1 a 2, súbory programov na slovíčka z KDE
  flashcards  exporty poznámok z programov na kartičky s riadkami &quot;#separator:&quot;
              a &quot;#html:&quot;
  kvizor      slovník programu Kvizor, prečíslovaný od 1 po N v poradí riadkov
v UTF-8 (so značkou poradia bajtov aj bez nej), UTF-16 (so značkou aj bez nej),
v kódovej stránke 1250 alebo ISO-8859-2, podľa bajtov. SÚBOR &quot;-&quot; je štandardný vstup.

Voľby:
  -o SÚBOR          zapíše SÚBOR (atomicky) namiesto štandardného výstupu
  --force           nahradí SÚBOR, ak existuje
  --append          pridá dvojice za položky, ktoré SÚBOR už má, a čísluje ďalej
  --my-folder       zapíše slovnik.txt do vášho priečinka Kvizor, do toho, v ktorom
                    Kvizor spúšťa položka v ponuke (je uvedený nižšie)
  --format NÁZOV    prečíta každý SÚBOR ako pairs, kvtml, flashcards alebo kvizor
  --separator ODD   rozdelí každý riadok oddeľovačom ODD: tab, semicolon, comma,
                    pipe, dash (&quot; - &quot;), equals, ... alebo samotným znakom
  --columns A,S     anglické slovo je v stĺpci A, slovenské v stĺpci S (počítané
                    od 1, alebo A, B, ... ako ich pomenúva tabuľkový program)
  --header          prvý riadok pomenúva stĺpce: nie je dvojicou
  --no-header       prvý riadok je dvojica, nech obsahuje čokoľvek
  --sheet NÁZOV     prečíta len tento hárok zošita (jeho názov alebo číslo)
  --decoration Z    vynechá Z pred každým riadkom: bullet, number, check-box
                    alebo chat, alebo none, aby zostal každý riadok celý (bez nej
                    to, čím sa začína väčšina riadkov)
  --explain         povie, čo import pre každý SÚBOR zvolil a prečo
  --swap            prvý stĺpec je slovenský, druhý anglický
  --no-swap         prvý stĺpec je anglický, nech má akékoľvek písmená (bez oboch
                    volieb sa za slovenský pokladá prvý stĺpec so slovenskými
                    písmenami vedľa stĺpca bez nich)
  --encoding NÁZOV  prečíta každý SÚBOR v kódovaní NÁZOV (UTF-8, UTF-16LE,
                    windows-1250, ISO-8859-2, ...) namiesto určenia podľa bajtov
  -h, --help        vypíše tento návod
  --version         vypíše verziu

Každá zmena slova a každá vynechaná dvojica sa ohlási na štandardnom chybovom
výstupe ako SÚBOR:RIADOK:STĹPEC: warning: ...; posledný riadok všetko zhrnie.
Návratový kód: 0 nič sa nezmenilo ani nevynechalo, 1 upozornenia, 2 chyba (nič sa
nezapísalo).
</translation>
    </message>
    <message>
        <source>unknown decoration %1: bullet, number, check-box, chat or none</source>
        <translation>neznáma značka %1: bullet, number, check-box, chat alebo none</translation>
    </message>
    <message>
        <source>an Excel workbook (.xlsx)</source>
        <translation>zošit Excelu (.xlsx)</translation>
    </message>
    <message>
        <source>an OpenDocument spreadsheet (.ods)</source>
        <translation>tabuľka OpenDocument (.ods)</translation>
    </message>
    <message>
        <source>a Word document (.docx)</source>
        <translation>dokument Wordu (.docx)</translation>
    </message>
    <message>
        <source>an OpenDocument text (.odt)</source>
        <translation>text OpenDocument (.odt)</translation>
    </message>
    <message>
        <source>an old Excel workbook (.xls)</source>
        <translation>starý zošit Excelu (.xls)</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>webová stránka</translation>
    </message>
    <message>
        <source>an XML export</source>
        <translation>export do XML</translation>
    </message>
    <message>
        <source>a damaged document: it has no %1</source>
        <translation>poškodený dokument: chýba mu %1</translation>
    </message>
    <message>
        <source>a damaged spreadsheet: it has no content.xml</source>
        <translation>poškodená tabuľka: chýba jej content.xml</translation>
    </message>
    <message>
        <source>a damaged spreadsheet: it has no table</source>
        <translation>poškodená tabuľka: nemá žiadnu tabuľku</translation>
    </message>
    <message>
        <source>a damaged document: it has no content.xml</source>
        <translation>poškodený dokument: chýba mu content.xml</translation>
    </message>
    <message>
        <source>%1: an element has more than %2 attributes</source>
        <translation>%1: prvok má viac ako %2 atribútov</translation>
    </message>
    <message>
        <source>%1: elements nest deeper than %2 levels</source>
        <translation>%1: prvky sú vnorené hlbšie ako %2 úrovní</translation>
    </message>
    <message>
        <source>%1 has a document type, which no office file has: refused</source>
        <translation>%1 má typ dokumentu, aký nemá žiadny kancelársky súbor: odmietnuté</translation>
    </message>
    <message>
        <source>%1: the entity reference &amp;%2; names nothing</source>
        <translation>%1: odkaz na entitu &amp;%2; nič nepomenúva</translation>
    </message>
    <message>
        <source>a damaged file: %1 is not well-formed XML (%2)</source>
        <translation>poškodený súbor: %1 nie je správne utvorené XML (%2)</translation>
    </message>
    <message>
        <source>the file holds more than %1 cells: refused</source>
        <translation>súbor obsahuje viac ako %1 buniek: odmietnuté</translation>
    </message>
    <message>
        <source>a damaged or unknown old Excel file (libfreexl&apos;s error %1): nothing is read from it</source>
        <translation>poškodený alebo neznámy starý súbor Excelu (chyba libfreexl %1): nič sa z neho neprečíta</translation>
    </message>
    <message>
        <source>a damaged old Excel file (libfreexl&apos;s error %1)</source>
        <translation>poškodený starý súbor Excelu (chyba libfreexl %1)</translation>
    </message>
    <message>
        <source>the old Excel file is protected by a password: it cannot be read</source>
        <translation>starý súbor Excelu je chránený heslom: nedá sa prečítať</translation>
    </message>
    <message>
        <source>the old Excel file has no worksheet</source>
        <translation>starý súbor Excelu nemá žiadny hárok</translation>
    </message>
    <message>
        <source>cannot read the workbook: %1</source>
        <translation>zošit sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>the old Excel file could not be read (libfreexl failed: %1): it is damaged; nothing is read from it</source>
        <translation>starý súbor Excelu sa nepodarilo prečítať (libfreexl zlyhala: %1): je poškodený; nič sa z neho neprečíta</translation>
    </message>
    <message>
        <source>the old Excel file could not be read: nothing is read from it</source>
        <translation>starý súbor Excelu sa nepodarilo prečítať: nič sa z neho neprečíta</translation>
    </message>
    <message>
        <source>a damaged workbook: it has no %1</source>
        <translation>poškodený zošit: chýba mu %1</translation>
    </message>
    <message>
        <source>a damaged workbook: a cell names a shared string it does not have</source>
        <translation>poškodený zošit: bunka odkazuje na zdieľaný reťazec, ktorý v ňom nie je</translation>
    </message>
    <message>
        <source>a damaged workbook: it has no worksheet</source>
        <translation>poškodený zošit: nemá žiadny hárok</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes</source>
        <translation>prvok má viac ako %1 atribútov</translation>
    </message>
    <message>
        <source>&lt;%1&gt; holds no repeated record of two fields of text: not a word list</source>
        <translation>&lt;%1&gt; neobsahuje opakovaný záznam s dvoma textovými poľami: nie je to zoznam slovíčok</translation>
    </message>
    <message>
        <source>elements nest deeper than %1 levels: not a word list</source>
        <translation>prvky sú vnorené hlbšie ako %1 úrovní: nie je to zoznam slovíčok</translation>
    </message>
    <message>
        <source>an XML file whose records have no two fields of text: not a word list</source>
        <translation>súbor XML, ktorého záznamy nemajú dve textové polia: nie je to zoznam slovíčok</translation>
    </message>
    <message>
        <source>a damaged zip archive (%1): nothing is read from it</source>
        <translation>poškodený archív zip (%1): nič sa z neho neprečíta</translation>
    </message>
    <message>
        <source>the zip archive&apos;s %1 %2: refused as a zip bomb</source>
        <translation>%1 v archíve zip %2: odmietnuté ako zip bomba</translation>
    </message>
    <message>
        <source>a zip archive that cannot be opened (%1): nothing is read from it</source>
        <translation>archív zip, ktorý sa nedá otvoriť (%1): nič sa z neho neprečíta</translation>
    </message>
    <message>
        <source>the zip archive holds %1 entries, more than %2: refused as a zip bomb</source>
        <translation>archív zip obsahuje %1 položiek, viac ako %2: odmietnuté ako zip bomba</translation>
    </message>
    <message>
        <source>would grow to %1, more than %2</source>
        <translation>by narástol na %1, viac ako %2</translation>
    </message>
    <message>
        <source>grows past %1</source>
        <translation>narastie nad %1</translation>
    </message>
    <message>
        <source>grows more than %1 times its compressed size</source>
        <translation>narastie na viac ako %1-násobok svojej skomprimovanej veľkosti</translation>
    </message>
    <message>
        <source>columns: %1 and %2, as row %3 names them</source>
        <translation>stĺpce: %1 a %2, ako ich pomenúva riadok %3</translation>
    </message>
    <message>
        <source>columns: %1 and %2, as --columns says</source>
        <translation>stĺpce: %1 a %2, ako určuje --columns</translation>
    </message>
    <message>
        <source>columns: %1 and %2 hold the most words</source>
        <translation>stĺpce: %1 a %2 majú najviac slov</translation>
    </message>
    <message>
        <source>direction: column %1 has the Slovak letters</source>
        <translation>smer: stĺpec %1 má slovenské písmená</translation>
    </message>
</context>
<context>
    <name>kvizor-tools</name>
    <message>
        <source>exists, as a symbolic link: --force replaces the link itself, never the file it points to; it is left as it is</source>
        <translation>už existuje ako symbolický odkaz: --force nahradí samotný odkaz, nikdy nie súbor, na ktorý ukazuje; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>exists: --force replaces it; it is left as it is</source>
        <translation>už existuje: --force ho nahradí; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>exists: --force replaces it, --append adds to it; it is left as it is</source>
        <translation>už existuje: --force ho nahradí, --append doň pridá; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznáma voľba %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 potrebuje hodnotu</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 sa píše bez hodnoty</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>chyba zápisu: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licencia GPLv3+: GNU GPL verzie 3 alebo novšej &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je slobodný softvér: môžete ho meniť a ďalej šíriť.
Neposkytuje sa ŽIADNA ZÁRUKA v rozsahu, ktorý povoľuje zákon.
</translation>
    </message>
    <message>
        <source>out of memory: nothing written</source>
        <translation>nedostatok pamäti: nič sa nezapísalo</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nedá sa prečítať: %1</translation>
    </message>
    <message>
        <source>is not a regular file: nothing is appended to it; it is left as it is</source>
        <translation>nie je obyčajný súbor: nič sa doň nepridá; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>cannot lock: %1; it is left as it is</source>
        <translation>nedá sa zamknúť: %1; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>%1: %2; the file is left as it was</source>
        <translation>%1: %2; súbor zostáva taký, aký bol</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>priečinok</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>zariadenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie obyčajný súbor</translation>
    </message>
    <message>
        <source>is the same file as standard input: a tool never writes over what it reads, --force or not; it is left as it is</source>
        <translation>je ten istý súbor ako štandardný vstup: nástroj nikdy neprepíše, čo číta, s voľbou --force ani bez nej; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>is the same file as the input %1: a tool never writes over what it reads, --force or not; it is left as it is</source>
        <translation>je ten istý súbor ako vstup %1: nástroj nikdy neprepíše, čo číta, s voľbou --force ani bez nej; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>nedá sa zapisovať: %1</translation>
    </message>
    <message>
        <source>is %1, not a regular file: nothing is written to it, --force or not; it is left as it is</source>
        <translation>je %1, nie obyčajný súbor: nič sa doň nezapíše, s voľbou --force ani bez nej; zostáva taký, aký je</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>nedá sa zapisovať</translation>
    </message>
    <message>
        <source>changed while it was read and the new file made: another program writes to it; nothing is appended, and it is left as that program left it</source>
        <translation>zmenil sa, kým sa čítal a vytváral sa nový súbor: zapisuje doň iný program; nič sa nepridá a súbor zostane taký, ako ho ten program nechal</translation>
    </message>
    <message>
        <source>was made by another program meanwhile: it is left as it is; --force replaces it</source>
        <translation>medzitým ho vytvoril iný program: zostáva taký, aký je; --force ho nahradí</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>nie je obyčajný súbor</translation>
    </message>
    <message>
        <source>is %1, not a regular file</source>
        <translation>je %1, nie obyčajný súbor</translation>
    </message>
</context>
<context>
    <name>kvizor-worksheet</name>
    <message numerus="yes">
        <source>%1: a test of %n pair(s) written</source>
        <translation>
            <numerusform>%1: zapísaný test s %n dvojicou</numerusform>
            <numerusform>%1: zapísaný test s %n dvojicami</numerusform>
            <numerusform>%1: zapísaný test s %n dvojicami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: a list of %n pair(s) written</source>
        <translation>
            <numerusform>%1: zapísaný zoznam s %n dvojicou</numerusform>
            <numerusform>%1: zapísaný zoznam s %n dvojicami</numerusform>
            <numerusform>%1: zapísaný zoznam s %n dvojicami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n entry(s) with no pair to ask passed over</source>
        <translation>
            <numerusform>; vynechaná %n položka bez dvojice na precvičovanie</numerusform>
            <numerusform>; vynechané %n položky bez dvojice na precvičovanie</numerusform>
            <numerusform>; vynechaných %n položiek bez dvojice na precvičovanie</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: kvizor-worksheet [--test] [--direction en-sk|sk-en] [--seed N] -o FILE.pdf [--force]
                        [DICTIONARY]
Prints a Kvizor dictionary (default: slovnik.txt in the current folder) on A4 as a PDF
file: the list, both words in a table under the list&apos;s name; with --test a test: the
words numbered in an order drawn from the seed (--seed N gives the same order again),
an empty column to write the answers in, a line for the pupil&apos;s name, and the answer
key on a page of its own at the end. --direction en-sk (the default) asks the Slovak
word for each English one, sk-en the English word for each Slovak one. FILE is
written whole or not at all; --force replaces an existing one; -o - is standard output.

Exit status: 0 written, 1 written without some entries (no pair to ask), 2 an error
(nothing written).
</source>
        <translation>Použitie: kvizor-worksheet [--test] [--direction en-sk|sk-en] [--seed N] -o SÚBOR.pdf [--force]
                           [SLOVNÍK]
Vytlačí slovník programu Kvizor (predvolene slovnik.txt v aktuálnom priečinku) na A4 do
súboru PDF: zoznam, obe slová v tabuľke pod názvom zoznamu; s --test test: slová
očíslované v poradí vylosovanom podľa semienka (--seed N dá znova to isté poradie),
prázdny stĺpec na odpovede, riadok na meno žiaka a správne odpovede na vlastnej
strane na konci. --direction en-sk (predvolené) sa pýta na slovenské slovo ku každému
anglickému, sk-en na anglické ku každému slovenskému. SÚBOR sa zapíše celý alebo
vôbec; --force nahradí existujúci; -o - je štandardný výstup.

Návratový kód: 0 zapísané, 1 zapísané bez niektorých položiek (bez dvojice na
precvičovanie), 2 chyba (nič sa nezapísalo).
</translation>
    </message>
    <message>
        <source>--direction takes en-sk or sk-en, not %1</source>
        <translation>--direction berie en-sk alebo sk-en, nie %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0, not %1</source>
        <translation>--seed berie celé číslo od 0, nie %1</translation>
    </message>
    <message>
        <source>one dictionary only</source>
        <translation>iba jeden slovník</translation>
    </message>
    <message>
        <source>-o FILE.pdf names the worksheet to write</source>
        <translation>-o SÚBOR.pdf určuje, kam sa pracovný list zapíše</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>štandardný výstup</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nedá sa prečítať: %1</translation>
    </message>
    <message>
        <source>no pair of words to print: nothing written</source>
        <translation>žiadna dvojica slov na vytlačenie: nič sa nezapísalo</translation>
    </message>
    <message>
        <source> (--seed %1 prints it again)</source>
        <translation> (--seed %1 ho vytlačí znova)</translation>
    </message>
</context>
</TS>
