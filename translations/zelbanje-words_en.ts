<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sl">
<context>
    <name>AuditReport</name>
    <message>
        <source>manjka premer</source>
        <translation>missing diameter</translation>
    </message>
    <message>
        <source>manjka polmer</source>
        <translation>missing radius</translation>
    </message>
    <message>
        <source>nedoločena lega (vodoravno)</source>
        <translation>undetermined position (horizontally)</translation>
    </message>
    <message>
        <source>nedoločena lega (navpično)</source>
        <translation>undetermined position (vertically)</translation>
    </message>
    <message>
        <source>nedoločena poševna črta</source>
        <translation>undetermined slanted line</translation>
    </message>
    <message>
        <source>nedoločen lok</source>
        <translation>undetermined arc</translation>
    </message>
    <message>
        <source>odvečna kota</source>
        <translation>redundant dimension</translation>
    </message>
    <message>
        <source> (sklenjena veriga)</source>
        <translation> (closed chain)</translation>
    </message>
    <message>
        <source> (mera že dana)</source>
        <translation> (size already given)</translation>
    </message>
    <message>
        <source>Kotiranje je popolno.</source>
        <translation>The dimensioning is complete.</translation>
    </message>
    <message>
        <source>Kotiranje ni popolno: %1.</source>
        <translation>The dimensioning is not complete: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n ugotovitev</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
    <message>
        <source>Čitljivost:</source>
        <translation>Legibility:</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>dolžina</source>
        <translation>length</translation>
    </message>
    <message>
        <source>premer</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>polmer</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>kot</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>%1 brez številke</source>
        <translation>%1 without a number</translation>
    </message>
    <message>
        <source> čez %1</source>
        <translation> over %1</translation>
    </message>
    <message>
        <source>številka na črti: %1</source>
        <translation>number on a line: %1</translation>
    </message>
    <message>
        <source>številka na številki: %1</source>
        <translation>number on a number: %1</translation>
    </message>
    <message>
        <source>kotirni črti se sekata: %1</source>
        <translation>dimension lines cross: %1</translation>
    </message>
    <message>
        <source>nečitljivo: %1</source>
        <translation>illegible: %1</translation>
    </message>
    <message>
        <source>manjka: %1</source>
        <translation>missing: %1</translation>
    </message>
    <message>
        <source>napačna vrednost: %1 namesto %2</source>
        <translation>wrong value: %1 instead of %2</translation>
    </message>
    <message>
        <source>odvečna: %1</source>
        <translation>extra: %1</translation>
    </message>
    <message>
        <source>dvakrat: %1</source>
        <translation>twice: %1</translation>
    </message>
    <message>
        <source>brez številke: %1</source>
        <translation>no number: %1</translation>
    </message>
    <message>
        <source>manjka predpona %1: %2 %3</source>
        <translation>prefix %1 missing: %2 %3</translation>
    </message>
    <message>
        <source>drugo merilo: %1 namesto %2</source>
        <translation>another scale: %1 instead of %2</translation>
    </message>
    <message>
        <source>prisotne: %1, manjkajoče: %2, napačne: %3, odvečne: %4, dvakrat: %5, čitljivost: %6</source>
        <translation>present: %1, missing: %2, wrong: %3, extra: %4, twice: %5, legibility: %6</translation>
    </message>
    <message>
        <source>v ključu: </source>
        <translation>in the key: </translation>
    </message>
    <message>
        <source>%1: druga risba</source>
        <translation>%1: another drawing</translation>
    </message>
    <message>
        <source>%1, risal: %2</source>
        <translation>%1, drawn by: %2</translation>
    </message>
    <message>
        <source>Kote v ključu: %1; %2; ocena: %3</source>
        <translation>Dimensions in the key: %1; %2; score: %3</translation>
    </message>
    <message>
        <source>Ugotovitve: %1</source>
        <translation>Findings: %1</translation>
    </message>
    <message>
        <source>Risal: %1</source>
        <translation>Drawn by: %1</translation>
    </message>
    <message>
        <source>Ni ugotovitev: kotiranje se ujema s ključem.</source>
        <translation>No findings: the dimensioning matches the key.</translation>
    </message>
    <message>
        <source>%1, risal: %2 (nadaljevanje)</source>
        <translation>%1, drawn by: %2 (continued)</translation>
    </message>
    <message>
        <source>poškodovana datoteka: %1</source>
        <translation>damaged file: %1</translation>
    </message>
</context>
<context>
    <name>DxfReading</name>
    <message>
        <source>%1 (vrstica %2)</source>
        <translation>%1 (line %2)</translation>
    </message>
    <message>
        <source>skupina %1 ni končno število</source>
        <translation>group %1 is not a finite number</translation>
    </message>
    <message>
        <source>skupina %1 ni celo število</source>
        <translation>group %1 is not an integer</translation>
    </message>
    <message>
        <source>koda skupine ni celo število</source>
        <translation>a group code is not an integer</translation>
    </message>
    <message>
        <source>zadnji par nima vrednosti</source>
        <translation>the last pair has no value</translation>
    </message>
    <message>
        <source>ni razdelka ENTITIES</source>
        <translation>there is no ENTITIES section</translation>
    </message>
    <message>
        <source>datoteka se ne konča z 0 EOF</source>
        <translation>the file does not end with 0 EOF</translation>
    </message>
    <message>
        <source>skupina %1 elementa %2 šteje %3, več kot ima element parov (%4)</source>
        <translation>group %1 of a %2 counts %3, more than the entity&apos;s %4 pairs</translation>
    </message>
    <message>
        <source>datoteka je večja od 64 MiB</source>
        <translation>the file is larger than 64 MiB</translation>
    </message>
    <message>
        <source>risbe ni mogoče brati iz pomnilnika</source>
        <translation>the drawing cannot be read from memory</translation>
    </message>
    <message>
        <source>branje je bilo preklicano</source>
        <translation>the reading was cancelled</translation>
    </message>
    <message>
        <source>knjižnica DXF je odnehala: %1</source>
        <translation>the DXF library gave up: %1</translation>
    </message>
    <message>
        <source>knjižnica DXF je odnehala</source>
        <translation>the DXF library gave up</translation>
    </message>
    <message>
        <source>branje se je ustavilo: %1</source>
        <translation>reading stopped: %1</translation>
    </message>
    <message>
        <source>datoteka je dvojiška</source>
        <translation>the file is binary</translation>
    </message>
    <message>
        <source>pari DXF se ne začnejo z 0 SECTION</source>
        <translation>the DXF pairs do not begin with 0 SECTION</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>v %1 se zapiše že eden od prejšnjih vhodov</source>
        <translation>an earlier input is also written to %1</translation>
    </message>
    <message>
        <source>mape %1 ni mogoče narediti</source>
        <translation>cannot make the folder %1</translation>
    </message>
    <message>
        <source>vhodi: %1, zapisani: %2, neuspeli: %3</source>
        <translation>inputs: %1, written: %2, failed: %3</translation>
    </message>
    <message>
        <source>, prazne risbe: %1</source>
        <translation>, empty drawings: %1</translation>
    </message>
    <message>
        <source>%1: druga risba (ni risba ključa %2)</source>
        <translation>%1: another drawing (not the drawing of %2)</translation>
    </message>
    <message>
        <source>ni mogoče zapisati %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1: njegov list je %2, ker je %3 pregled razreda</source>
        <translation>%1: its sheet is %2, since %3 is the class overview</translation>
    </message>
    <message>
        <source>%1: tudi list enega od prejšnjih UČENCEV je %2; ni zapisan</source>
        <translation>%1: an earlier PUPIL&apos;s sheet is also %2; not written</translation>
    </message>
    <message>
        <source>ni mogoče zapisati %1: datoteke PDF ni bilo mogoče začeti</source>
        <translation>cannot write %1: the PDF could not be started</translation>
    </message>
    <message>
        <source>ni mogoče zapisati %1: datoteke PDF ni bilo mogoče dokončati</source>
        <translation>cannot write %1: the PDF could not be finished</translation>
    </message>
    <message>
        <source>pregleda razreda ni mogoče narisati</source>
        <translation>cannot draw the class overview</translation>
    </message>
    <message>
        <source>ni mogoče zagnati %1: %2</source>
        <translation>cannot start %1: %2</translation>
    </message>
    <message>
        <source>za tiskanje je potreben %1, ki ni nameščen ob %2</source>
        <translation>printing needs %1, which is not installed beside %2</translation>
    </message>
    <message>
        <source>na standardni izhod ni mogoče pisati: %1</source>
        <translation>cannot write the standard output: %1</translation>
    </message>
    <message>
        <source>%1
Za več podatkov poženite &apos;zelbanje-export --help&apos;.</source>
        <translation>%1
Try &apos;zelbanje-export --help&apos; for more information.</translation>
    </message>
    <message>
        <source>--a4 in --a5 se izključujeta</source>
        <translation>--a4 and --a5 exclude each other</translation>
    </message>
    <message>
        <source>--width mora biti celo število od 1 do 10000: %1</source>
        <translation>--width must be a whole number from 1 to 10000: %1</translation>
    </message>
    <message>
        <source>--jobs mora biti celo število od 1 do 256: %1</source>
        <translation>--jobs must be a whole number from 1 to 256: %1</translation>
    </message>
    <message>
        <source>--thumbnail potrebuje velikost v pikah</source>
        <translation>--thumbnail needs a size in pixels</translation>
    </message>
    <message>
        <source>--thumbnail mora biti celo število od 1 do 4096: %1</source>
        <translation>--thumbnail must be a whole number from 1 to 4096: %1</translation>
    </message>
    <message>
        <source>%1 potrebuje vrednost</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--scale potrebuje merilo, na primer 1:2</source>
        <translation>--scale needs a scale such as 1:2</translation>
    </message>
    <message>
        <source>--scale mora biti 1:1, 1:2, 1:5, 1:10, 1:20, 1:50, 1:100, 2:1, 5:1 ali 10:1: %1</source>
        <translation>--scale must be 1:1, 1:2, 1:5, 1:10, 1:20, 1:50, 1:100, 2:1, 5:1 or 10:1: %1</translation>
    </message>
    <message>
        <source>--units potrebuje mm, cm, m ali in</source>
        <translation>--units needs mm, cm, m or in</translation>
    </message>
    <message>
        <source>--units mora biti mm, cm, m ali in: %1</source>
        <translation>--units must be mm, cm, m or in: %1</translation>
    </message>
    <message>
        <source>--width potrebuje število pik</source>
        <translation>--width needs a number of pixels</translation>
    </message>
    <message>
        <source>--jobs potrebuje število delovnih procesov</source>
        <translation>--jobs needs a number of workers</translation>
    </message>
    <message>
        <source>--check potrebuje datoteko KLJUČ</source>
        <translation>--check needs the KEY file</translation>
    </message>
    <message>
        <source>--print= potrebuje ime tiskalne vrste</source>
        <translation>--print= needs a queue name</translation>
    </message>
    <message>
        <source>neznana možnost %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>--sheet izriše v .pdf, .svg, .png ali .dxf, ne v datoteko .zel</source>
        <translation>--sheet renders to .pdf, .svg, .png or .dxf, not to a .zel file</translation>
    </message>
    <message>
        <source>--print sprejme VHOD in nobenega IZHODA</source>
        <translation>--print takes INPUT and no OUTPUT</translation>
    </message>
    <message>
        <source>potrebna sta VHOD in IZHOD</source>
        <translation>INPUT and OUTPUT are needed</translation>
    </message>
    <message>
        <source>nepričakovan argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>--a4 in --a5 veljata za natisnjeni list (--sheet, .pdf ali --print) in za izhod .zel</source>
        <translation>--a4 and --a5 apply to the printed sheet (--sheet, .pdf or --print) and to a .zel output</translation>
    </message>
    <message>
        <source>--print in --out-dir se izključujeta</source>
        <translation>--print and --out-dir exclude each other</translation>
    </message>
    <message>
        <source>--out-dir potrebuje vsaj en VHOD</source>
        <translation>--out-dir needs at least one INPUT</translation>
    </message>
    <message>
        <source>--format mora biti zel, pdf, png, svg ali dxf: %1</source>
        <translation>--format must be zel, pdf, png, svg or dxf: %1</translation>
    </message>
    <message>
        <source>--a4 in --a5 veljata za natisnjeni list (--sheet, pdf) in za zel</source>
        <translation>--a4 and --a5 apply to the printed sheet (--sheet, pdf) and to zel</translation>
    </message>
    <message>
        <source>--check in --format se izključujeta</source>
        <translation>--check and --format exclude each other</translation>
    </message>
    <message>
        <source>--check in --sheet se izključujeta</source>
        <translation>--check and --sheet exclude each other</translation>
    </message>
    <message>
        <source>--check in --print se izključujeta</source>
        <translation>--check and --print exclude each other</translation>
    </message>
    <message>
        <source>--check in --no-dimensions se izključujeta</source>
        <translation>--check and --no-dimensions exclude each other</translation>
    </message>
    <message>
        <source>--scale in --units veljata za risbo DXF, ne za --check</source>
        <translation>--scale and --units apply to a DXF drawing, not to --check</translation>
    </message>
    <message>
        <source>--check potrebuje za KLJUČEM vsaj eno datoteko UČENEC</source>
        <translation>--check needs at least one PUPIL file after KEY</translation>
    </message>
    <message>
        <source>--a4 in --a5 veljata za označene liste --check z --out-dir</source>
        <translation>--a4 and --a5 apply to the marked-up sheets of --check with --out-dir</translation>
    </message>
    <message>
        <source>--audit in --check se izključujeta</source>
        <translation>--audit and --check exclude each other</translation>
    </message>
    <message>
        <source>--audit sprejme le DATOTEKA... in --json</source>
        <translation>--audit takes FILE... and --json only</translation>
    </message>
    <message>
        <source>--audit potrebuje vsaj eno DATOTEKO</source>
        <translation>--audit needs at least one FILE</translation>
    </message>
    <message>
        <source>--propose sprejme le VHOD in IZHOD.zel</source>
        <translation>--propose takes INPUT and OUTPUT.zel only</translation>
    </message>
    <message>
        <source>--propose potrebuje VHOD in IZHOD.zel</source>
        <translation>--propose needs INPUT and OUTPUT.zel</translation>
    </message>
    <message>
        <source>--propose zapiše datoteko .zel: %1</source>
        <translation>--propose writes a .zel file: %1</translation>
    </message>
    <message>
        <source>--thumbnail sprejme le VELIKOST, VHOD in IZHOD</source>
        <translation>--thumbnail takes SIZE, INPUT and OUTPUT only</translation>
    </message>
    <message>
        <source>--thumbnail potrebuje VHOD in IZHOD</source>
        <translation>--thumbnail needs INPUT and OUTPUT</translation>
    </message>
    <message>
        <source>VHOD mora biti datoteka .dxf, .vor ali .zel: %1</source>
        <translation>INPUT must be a .dxf, .vor or .zel file: %1</translation>
    </message>
    <message>
        <source>IZHOD mora biti datoteka .dxf, .zel, .png, .svg ali .pdf: %1</source>
        <translation>OUTPUT must be a .dxf, .zel, .png, .svg or .pdf file: %1</translation>
    </message>
    <message>
        <source>--jobs gre z --out-dir</source>
        <translation>--jobs goes with --out-dir</translation>
    </message>
    <message>
        <source>--json gre s --check ali --audit</source>
        <translation>--json goes with --check or --audit</translation>
    </message>
    <message>
        <source>--format gre z --out-dir</source>
        <translation>--format goes with --out-dir</translation>
    </message>
    <message>
        <source>ni mogoče zapisati %1: slike PNG ni bilo mogoče narediti</source>
        <translation>cannot write %1: the PNG could not be made</translation>
    </message>
    <message>
        <source>ni mogoče zapisati %1: slike SVG ni bilo mogoče začeti</source>
        <translation>cannot write %1: the SVG could not be started</translation>
    </message>
    <message>
        <source>lista ni mogoče narisati</source>
        <translation>cannot draw the sheet</translation>
    </message>
    <message>
        <source>datoteka se konča pred svojimi zapisi</source>
        <translation>the file ends before its records</translation>
    </message>
    <message>
        <source>prebranih je %1 od %2 zapisov</source>
        <translation>%1 of %2 records read</translation>
    </message>
    <message>
        <source>ni mogoče prebrati %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>ni mogoče odpreti %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1: Vsebina datoteke ni zapisana v pravilnem formatu ! (%2)</source>
        <translation>%1: The contents of the file are not in the right format! (%2)</translation>
    </message>
    <message>
        <source>%1 ni zelbanje (nima glave VORDAL@KJ-VER1.05)</source>
        <translation>%1 is not a dimensioning file (it lacks the VORDAL@KJ-VER1.05 header)</translation>
    </message>
    <message>
        <source>datoteka %1 je poškodovana: %2</source>
        <translation>%1 is damaged: %2</translation>
    </message>
    <message>
        <source>ni mogoče prebrati %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>tiskanje v tem programu ni na voljo</source>
        <translation>printing is not available in this program</translation>
    </message>
    <message>
        <source>ni mogoče zapisati %1: to ni izhodna oblika</source>
        <translation>cannot write %1: not an output format</translation>
    </message>
    <message>
        <source>izhod %1 je vhod %2, ki bi ga zamenjal; izberite drug izhod</source>
        <translation>the output %1 is the input %2, which it would replace; choose another output</translation>
    </message>
    <message>
        <source>privzetega tiskalnika ni</source>
        <translation>there is no default print destination</translation>
    </message>
    <message>
        <source>tiskalne vrste z imenom %1 ni</source>
        <translation>there is no print queue named %1</translation>
    </message>
    <message>
        <source>tiskanje na %1 ni uspelo: vrste ni mogoče uporabiti</source>
        <translation>printing on %1 failed: the queue cannot be used</translation>
    </message>
    <message>
        <source>tiskanje na %1 ni uspelo: strani ni bilo mogoče začeti</source>
        <translation>printing on %1 failed: the page could not be started</translation>
    </message>
    <message>
        <source>tiskanje na %1 ni uspelo: strani ni bilo mogoče dokončati</source>
        <translation>printing on %1 failed: the page could not be finished</translation>
    </message>
    <message>
        <source>tiskanje na %1 ni uspelo: lista ni mogoče narisati</source>
        <translation>printing on %1 failed: cannot draw the sheet</translation>
    </message>
    <message>
        <source>tiskalni posel na %1 ni uspel: %2</source>
        <translation>the print job on %1 failed: %2</translation>
    </message>
    <message>
        <source>datoteke PDF ni bilo mogoče dokončati</source>
        <translation>the PDF could not be finished</translation>
    </message>
    <message>
        <source>za risanje tega je potreben %1, ki ni nameščen ob %2</source>
        <translation>drawing this needs %1, which is not installed beside %2</translation>
    </message>
    <message>
        <source>slike v tem programu niso na voljo</source>
        <translation>pictures are not available in this program</translation>
    </message>
</context>
<context>
    <name>ExportHelp</name>
    <message>
        <source>Uporaba: zelbanje-export VHOD IZHOD [možnosti]
         zelbanje-export VHOD --print [VRSTA] [možnosti]
         zelbanje-export --out-dir MAPA [--format OBLIKA] [možnosti] VHOD...
         zelbanje-export --check KLJUČ UČENEC... [--json] [--out-dir MAPA]
         zelbanje-export --audit DATOTEKA... [--json]
         zelbanje-export --propose VHOD IZHOD.zel
         zelbanje-export --thumbnail VELIKOST VHOD IZHOD

Pretvarja in izrisuje risbe brez zaslona.

VHOD     risba (.vor ali .dxf iz programa CAD) ali zelbanje (.zel); risba se
         prebere po vsebini, tako kot jo prebere ukaz programa &quot;Odpri risbo&quot;
IZHOD    po končnici:
           .zel  zelbanje (risba iz datoteke risbe dobi prazne podatke o risbi)
           .png  pogled platna kot slika
           .svg  pogled platna kot vektorska slika
           .pdf  natisnjeni list (kot z --sheet)
           .dxf  risba s kotami za programe CAD; z --sheet tudi okvir in glava
                 (sloj &quot;Okvir&quot;)

Možnosti:
  --width PIKE     širina platna v pikah (privzeto 1850); slika platna je široka
                   PIKE in 1,35-krat toliko visoka, zelbanje jo shrani
  --no-dimensions  nariše (ali zapiše) le like
  --sheet          izriše natisnjeni list (okvir in glavo) v .pdf, .svg ali .png
                   namesto pogleda platna; datoteki .dxf ju doda
  --a4, --a5       velikost natisnjenega lista in izhoda .zel ter risalna
                   površina, v katero se umesti risba DXF; brez njiju vhod .zel
                   obdrži velikost, ki jo shranjuje, risba je A4
  --scale N:M      prebere risbo DXF v tem merilu (1:1, 1:2, 1:5, 1:10, 1:20,
                   1:50, 1:100, 2:1, 5:1 ali 10:1) namesto v merilu, ki ga
                   izbereta njen $DIMSCALE in njena velikost; risba ostane na
                   mestu, če v tem merilu leži na listu, sicer se postavi na
                   sredino risalne površine
  --units ENOTA    prebere števila risbe DXF kot mm, cm, m ali in namesto v
                   enoti, ki jo navaja njen $INSUNITS
  --print [VRSTA]  pošlje list v tiskalno vrsto VRSTA ali na privzeti tiskalnik;
                   IZHOD se tedaj ne navede
  --out-dir MAPA   pretvori vsak VHOD v mapo MAPA, vsak izhod z imenom svojega
                   vhoda (plan.vor postane MAPA/plan.pdf); risbe se pretvarjajo
                   hkrati na vseh procesorjih, o vsaki pove ena vrstica na
                   standardnem izhodu za napake, in vhod, ki ne uspe, ne ustavi
                   drugih
  --format OBLIKA  z --out-dir: zel, pdf, png, svg ali dxf (privzeto pdf s
                   --sheet, sicer zel)
  --jobs N         z --out-dir: N delovnih procesov hkrati (privzeto eden na
                   procesor, 1 za eno datoteko za drugo); izhodi so pri vsakem N
                   enaki
  --check KLJUČ    učiteljev pregled: kote v zelbanju (.zel) vsakega UČENCA
                   primerja s kotami ključa KLJUČ (.zel) in za vsakega izpiše
                   kratko poročilo (števila, nato oštevilčeno vrstico za vsako
                   ugotovitev: manjka, napačna vrednost, odvečna, dvakrat, brez
                   številke, predpona, čitljivost); datoteka druge risbe je v
                   poročilu &quot;druga risba&quot;; --format, --sheet, --print in
                   --no-dimensions ne gredo z njim
  --json           s --check: poročila kot eno polje JSON (UTF-8), objekt za
                   vsakega prebranega UČENCA; z --audit: objekt za vsako
                   prebrano DATOTEKO
  --out-dir MAPA   s --check: zapiše tudi MAPA/IME.pdf za vsakega UČENCA
                   IME.zel, njegov natisnjeni list, na katerem so manjkajoče
                   kote iz ključa narisane v svetli barvi in vsaka ugotovitev
                   oštevilčena v krogu kot v poročilu, za njim pa stran z
                   legendo (datoteka, ime, števila, ocena in ugotovitve);
                   MAPA/summary.csv z vrstico števil in oceno za vsakega (UTF-8,
                   ločeno s &apos;;&apos;, za preglednice); in MAPA/pregled.pdf, pregled
                   razreda (UČENEC pregled.zel dobi MAPA/pregled-1.pdf); UČENEC
                   druge risbe ne dobi lista; --a4 ali --a5 določi velikost
                   listov, --jobs število delovnih procesov, ki jih rišejo
  --audit          preveri kotiranje vsake DATOTEKE (.zel ali risbe .vor ali
                   .dxf) brez ključa: ali ima vsaka krožnica svoj premer, vsak
                   lok svoj polmer, vsak element svojo lego in vsaka poševna
                   črta svojo smer, in katere kote so dane dvakrat; poročilo za
                   vsako (&quot;Kotiranje je popolno.&quot; ali njegove ugotovitve, nato
                   številke in kotirne črte, ki se težko berejo)
  --propose        doda VHODU (.vor, .dxf ali .zel) najmanj kot, s katerimi je
                   kotiranje popolno, v vrstah zunaj vsakega dela risbe, obdrži
                   kote, ki jih že ima, in ga zapiše v IZHOD (.zel); vrstica za
                   vsak predlog, ki ga ni bilo mogoče dodati ali nima čitljivega
                   mesta za svojo številko
  --thumbnail VELIKOST
                   slika platna VHODA s kotami, obrezana na risbo in umeščena v
                   VELIKOST x VELIKOST pik (od 1 do 4096) na belem, zapisana v
                   IZHOD kot slika PNG ne glede na njegovo ime; upravljalniki
                   datotek jo kažejo za datoteke .vor in .zel
  -h, --help       pokaže to besedilo
  --               konec možnosti: vsak argument za njim je datoteka

Izhodna datoteka se zamenja šele, ko je bila v celoti zapisana. Izhodna koda je
0 ob uspehu, 1, ko datoteke ni mogoče prebrati ali zapisati (z --out-dir:
katere koli od njih), in 2 za napako v ukazu, na primer za izhod, ki je eden od
vhodov. S --check je 0, ko so bili ključ in vsi UČENCI prebrani in so iste
risbe, sicer 1 (druge datoteke so vseeno pregledane). Datoteke, zapisane v mapo
--out-dir, zamenjajo povezavo, ki jo tam najdejo, namesto da bi pisale skoznjo.
Z --audit je 0, ko je bila prebrana vsaka DATOTEKA, sicer 1, ne glede na
ugotovitve; s --propose 0, ko je bil IZHOD zapisan, ne glede na to, česa ni
bilo mogoče dodati.
</source>
        <translation>Usage: zelbanje-export INPUT OUTPUT [options]
       zelbanje-export INPUT --print [QUEUE] [options]
       zelbanje-export --out-dir DIR [--format FORMAT] [options] INPUT...
       zelbanje-export --check KEY PUPIL... [--json] [--out-dir DIR]
       zelbanje-export --audit FILE... [--json]
       zelbanje-export --propose INPUT OUTPUT.zel
       zelbanje-export --thumbnail SIZE INPUT OUTPUT

Converts and renders drawings without a display.

INPUT    a drawing (.vor, or .dxf from a CAD program) or a dimensioning file
         (.zel); a drawing is read by its contents, as the program&apos;s &quot;Odpri
         risbo&quot; reads it
OUTPUT   by its extension:
           .zel  the dimensioning file (a drawing file gets empty drawing data)
           .png  the canvas view as an image
           .svg  the canvas view as a vector picture
           .pdf  the printed sheet (as with --sheet)
           .dxf  the drawing with its dimensions for CAD programs; with --sheet
                 also the frame and the title block (layer &quot;Okvir&quot;)

Options:
  --width PIXELS   canvas width in pixels (default 1850); the canvas image is
                   PIXELS wide and 1.35 times as high, and a .zel stores it
  --no-dimensions  draw (or write) the figures only
  --sheet          render the printed sheet (frame and title block) to .pdf, .svg
                   or .png instead of the canvas view; add them to a .dxf
  --a4, --a5       the sheet size of the printed sheet and of a .zel output, and the
                   drawing area a DXF drawing is fitted into; without them
                   a .zel input keeps the size it stores, a drawing is A4
  --scale N:M      read a DXF drawing at this drawing scale (1:1, 1:2, 1:5, 1:10,
                   1:20, 1:50, 1:100, 2:1, 5:1 or 10:1) instead of the one chosen by
                   its $DIMSCALE and its size; kept in place when it lies on the
                   sheet at it, else centred in the drawing area
  --units UNIT     read a DXF drawing&apos;s numbers as mm, cm, m or in instead of the
                   unit its $INSUNITS declares
  --print [QUEUE]  send the sheet to the print queue QUEUE, or to the default
                   destination; no OUTPUT is given then
  --out-dir DIR    convert every INPUT into the folder DIR, each output named after
                   its input (plan.vor becomes DIR/plan.pdf); the drawings are
                   converted at the same time on all processors, one line on
                   standard error tells of each, and one failed input does not stop
                   the others
  --format FORMAT  with --out-dir: zel, pdf, png, svg or dxf (default pdf with
                   --sheet, else zel)
  --jobs N         with --out-dir: N worker processes at once (default one per
                   processor, 1 for one file after another); the outputs are the
                   same for every N
  --check KEY      the teacher&apos;s check: compare the dimensions of every PUPIL&apos;s
                   dimensioning file (.zel) with those of the key KEY (.zel) and
                   print a short report for each (counts, then one numbered line
                   per finding: missing, wrong value, extra, twice, no number,
                   prefix, legibility); a file of another drawing is reported as
                   &quot;another drawing&quot;; --format, --sheet, --print and --no-dimensions
                   do not go with it
  --json           with --check: the reports as one JSON array (UTF-8), an object
                   for each PUPIL read; with --audit: an object for each FILE read
  --out-dir DIR    with --check: also write DIR/NAME.pdf for each PUPIL NAME.zel,
                   its printed sheet with the missing dimensions drawn from the key
                   in a light colour and every finding numbered in a circle as in
                   its report, followed by a legend page with the file, the name,
                   the counts, the score and the findings; DIR/summary.csv with a
                   row of counts and the score for each (UTF-8, &apos;;&apos;-separated, for
                   spreadsheets); and DIR/pregled.pdf, the class overview (a PUPIL
                   pregled.zel gets DIR/pregled-1.pdf); a PUPIL of another drawing
                   gets no sheet; --a4 or --a5 set the sheets&apos; size, --jobs the
                   number of workers drawing them
  --audit          check the dimensioning of every FILE (.zel, or a drawing .vor or
                   .dxf) without a key: whether every circle has its diameter, every
                   arc its radius, every feature its position and every slanted line
                   its direction, and which dimensions are given twice; a report for
                   each (&quot;The dimensioning is complete.&quot; or its findings, then the
                   numbers and dimension lines that are hard to read)
  --propose        add to INPUT (.vor, .dxf or .zel) the fewest dimensions that
                   make its dimensioning complete, in rows outside each part of the
                   drawing, keeping those it has, and write it to OUTPUT (.zel); a
                   line for each proposal that could not be added or has no legible
                   place for its number
  --thumbnail SIZE the canvas picture of INPUT with its dimensions, cut to the
                   drawing and fitted in SIZE x SIZE pixels (1 to 4096) on white,
                   written to OUTPUT as a PNG image whatever its name; file
                   managers show it for .vor and .zel files
  -h, --help       show this text
  --               the end of the options: every argument after it is a file

The output file is replaced only when it was written completely. The exit status is 0
on success, 1 when a file cannot be read or written (with --out-dir: any of them), 2
for a mistake in the command, such as an output that is one of the inputs. With --check
it is 0 when the key and every PUPIL were read and are of the same drawing, 1 otherwise
(the other files are still checked). Files written into an --out-dir folder replace a
link found there instead of writing through it.
With --audit it is 0 when every FILE was read, 1 otherwise, whatever the findings;
with --propose 0 when OUTPUT was written, whatever could not be added.
</translation>
    </message>
</context>
<context>
    <name>FigurePlace</name>
    <message>
        <source>krožnico pri %1 mm</source>
        <translation>circle at %1 mm</translation>
    </message>
    <message>
        <source>krožnica pri %1 mm</source>
        <translation>circle at %1 mm</translation>
    </message>
    <message>
        <source>lok pri %1 mm</source>
        <translation>arc at %1 mm</translation>
    </message>
    <message>
        <source>črto od %1 do %2 mm</source>
        <translation>line from %1 to %2 mm</translation>
    </message>
    <message>
        <source>črta od %1 do %2 mm</source>
        <translation>line from %1 to %2 mm</translation>
    </message>
    <message>
        <source>med %1 in %2 mm</source>
        <translation>between %1 and %2 mm</translation>
    </message>
    <message>
        <source>vrh pri %1 mm</source>
        <translation>vertex at %1 mm</translation>
    </message>
</context>
<context>
    <name>OpeningReport</name>
    <message numerus="yes">
        <source>Iz risbe je prebranih %n likov.</source>
        <translation>
            <numerusform>%n figure was read from the drawing.</numerusform>
            <numerusform>%n figures were read from the drawing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kot</source>
        <translation>
            <numerusform>dimension</numerusform>
            <numerusform>dimensions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>opisnih črt</source>
        <translation>
            <numerusform>leader</numerusform>
            <numerusform>leaders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>šrafur</source>
        <translation>
            <numerusform>hatch</numerusform>
            <numerusform>hatches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>polnil</source>
        <translation>
            <numerusform>solid fill</numerusform>
            <numerusform>solid fills</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>točk</source>
        <translation>
            <numerusform>point</numerusform>
            <numerusform>points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>slik</source>
        <translation>
            <numerusform>image</numerusform>
            <numerusform>images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>prostorskih elementov</source>
        <translation>
            <numerusform>3D entity</numerusform>
            <numerusform>3D entities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>poglednih oken</source>
        <translation>
            <numerusform>viewport</numerusform>
            <numerusform>viewports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>drugih elementov</source>
        <translation>
            <numerusform>other entity</numerusform>
            <numerusform>other entities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>elips</source>
        <translation>
            <numerusform>ellipse</numerusform>
            <numerusform>ellipses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>zlepkov</source>
        <translation>
            <numerusform>spline</numerusform>
            <numerusform>splines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>raztegnjenih krogov</source>
        <translation>
            <numerusform>stretched circle</numerusform>
            <numerusform>stretched circles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>raztegnjenih lokov</source>
        <translation>
            <numerusform>stretched arc</numerusform>
            <numerusform>stretched arcs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>velikih krogov</source>
        <translation>
            <numerusform>large circle</numerusform>
            <numerusform>large circles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>velikih lokov</source>
        <translation>
            <numerusform>large arc</numerusform>
            <numerusform>large arcs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>elementov prostora papirja</source>
        <translation>
            <numerusform>paper space entity</numerusform>
            <numerusform>paper space entities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>elementov izklopljenih ali zamrznjenih slojev</source>
        <translation>
            <numerusform>entity on a layer that is off or frozen</numerusform>
            <numerusform>entities on layers that are off or frozen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>elementov sloja Okvir</source>
        <translation>
            <numerusform>entity on the layer Okvir</numerusform>
            <numerusform>entities on the layer Okvir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>likov zunaj lista</source>
        <translation>
            <numerusform>figure outside the sheet</numerusform>
            <numerusform>figures outside the sheet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>likov nad mejo 450 likov</source>
        <translation>
            <numerusform>figure over the limit of 450 figures</numerusform>
            <numerusform>figures over the limit of 450 figures</numerusform>
        </translation>
    </message>
    <message>
        <source>0,%1 mm</source>
        <translation>0.%1 mm</translation>
    </message>
    <message>
        <source>izpuščeno: %1</source>
        <translation>left out: %1</translation>
    </message>
    <message>
        <source>risba je prevelika, prebran je le njen začetek</source>
        <translation>the drawing is too large, only its beginning was read</translation>
    </message>
    <message>
        <source>z daljicami nadomeščeno: %1</source>
        <translation>replaced by straight segments: %1</translation>
    </message>
    <message>
        <source> (z odstopanjem do %1)</source>
        <translation> (deviating by up to %1)</translation>
    </message>
    <message numerus="yes">
        <source>besedil razdeljenih</source>
        <translation>
            <numerusform>text split</numerusform>
            <numerusform>texts split</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lokov s črtkano črto narisanih polno</source>
        <translation>
            <numerusform>dashed arc drawn solid</numerusform>
            <numerusform>dashed arcs drawn solid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>znakov zamenjanih z &apos;?&apos;</source>
        <translation>
            <numerusform>character replaced by &apos;?&apos;</numerusform>
            <numerusform>characters replaced by &apos;?&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>besedil povečanih na najmanjšo velikost</source>
        <translation>
            <numerusform>text enlarged to the smallest size</numerusform>
            <numerusform>texts enlarged to the smallest size</numerusform>
        </translation>
    </message>
    <message>
        <source>pri %1 prezrta širina ali nagib črk</source>
        <translation>letter width or slant ignored in %1</translation>
    </message>
    <message numerus="yes">
        <source>besedilih</source>
        <translation>
            <numerusform>text</numerusform>
            <numerusform>texts</numerusform>
        </translation>
    </message>
    <message>
        <source>Risba je prevelika; iz nje ni bilo mogoče postaviti nobenega lika.</source>
        <translation>The drawing is too large; not a single figure could be placed from it.</translation>
    </message>
    <message>
        <source>V datoteki ni nobenega lika.</source>
        <translation>The file holds no figure.</translation>
    </message>
    <message>
        <source> Risba je premaknjena na list, a sega čez njegov rob.</source>
        <translation> The drawing was moved onto the sheet, but it reaches beyond its edge.</translation>
    </message>
    <message>
        <source> Risba je premaknjena na list.</source>
        <translation> The drawing was moved onto the sheet.</translation>
    </message>
    <message>
        <source> Risba je v merilu %1.</source>
        <translation> The drawing is at scale %1.</translation>
    </message>
    <message>
        <source>palcih</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>čevljih</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>centimetrih</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>metrih</source>
        <translation>metres</translation>
    </message>
    <message>
        <source>jardih</source>
        <translation>yards</translation>
    </message>
    <message>
        <source>decimetrih</source>
        <translation>decimetres</translation>
    </message>
    <message>
        <source>enotah</source>
        <translation>units</translation>
    </message>
    <message>
        <source>Risba je v datoteki zapisana v %1 in tudi v merilu 1:100 ne gre na list. Naj jo preberem v milimetrih?</source>
        <translation>The drawing is stored in %1 and does not fit on the sheet even at scale 1:100. Shall I read it in millimetres?</translation>
    </message>
    <message>
        <source>Merilo v datoteki ni eno od običajnih; risba je odprta v merilu 1:1.</source>
        <translation>The scale in the file is not one of the standard ones; the drawing was opened at scale 1:1.</translation>
    </message>
    <message>
        <source>Za zadnjim zapisom so v datoteki še podatki, ki niso del risbe; niso prebrani.</source>
        <translation>The file holds more data after its last record that is not part of the drawing; it was not read.</translation>
    </message>
    <message>
        <source>Risba ima %1; prebranih je le prvih %2, kolikor jih sprejme tabela.</source>
        <translation>The drawing has %1; only the first %2 were read, as many as the table holds.</translation>
    </message>
    <message numerus="yes">
        <source>likov</source>
        <translation>
            <numerusform>figure</numerusform>
            <numerusform>figures</numerusform>
        </translation>
    </message>
    <message>
        <source>to je mapa</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>to ni navadna datoteka</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>To ni navadna datoteka (je mapa, cev ali naprava), zato je ni mogoče odpreti.</source>
        <translation>This is not a regular file (it is a folder, a pipe or a device), so it cannot be opened.</translation>
    </message>
</context>
<context>
    <name>Proposal</name>
    <message>
        <source>ni dodana: %1 (tabela je polna)</source>
        <translation>not added: %1 (the table is full)</translation>
    </message>
    <message>
        <source>ni dodana: %1 (ne gre na list)</source>
        <translation>not added: %1 (it does not fit on the sheet)</translation>
    </message>
    <message>
        <source>dolžina (%1)</source>
        <translation>length (%1)</translation>
    </message>
    <message>
        <source>kot (%1)</source>
        <translation>angle (%1)</translation>
    </message>
    <message>
        <source>kota %1</source>
        <translation>dimension %1</translation>
    </message>
    <message>
        <source>premer (%1)</source>
        <translation>diameter (%1)</translation>
    </message>
    <message>
        <source>polmer (%1)</source>
        <translation>radius (%1)</translation>
    </message>
    <message>
        <source>brez čitljive lege: %1 (%2)</source>
        <translation>no legible place: %1 (%2)</translation>
    </message>
</context>
</TS>
