<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sl">
<context>
    <name>BackgroundReading</name>
    <message>
        <source>Odpiram risbo …</source>
        <translation>Opening the drawing …</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CheckFindingsWindow</name>
    <message>
        <source>Ugotovitve</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>&amp;Zapri</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Natisni …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Shrani &amp;PDF …</source>
        <translation>Save as &amp;PDF …</translation>
    </message>
    <message>
        <source>Ključ: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Ni ugotovitev: kotiranje se ujema s ključem.</source>
        <translation>No findings: the dimensioning matches the key.</translation>
    </message>
    <message>
        <source>Izberite vrstico, da se ugotovitev poudari.</source>
        <translation>Select a row to highlight its finding.</translation>
    </message>
    <message>
        <source>Risba se je spremenila: ugotovitve ne veljajo več. Za nove ugotovitve jo znova primerjajte s ključem.</source>
        <translation>The drawing has changed: the findings no longer apply. Compare it with the key again for new findings.</translation>
    </message>
</context>
<context>
    <name>DimensioningAudit</name>
    <message>
        <source>Čitljivost:</source>
        <translation>Legibility:</translation>
    </message>
    <message>
        <source>Preveri kotiranje</source>
        <translation>Check dimensioning</translation>
    </message>
    <message>
        <source>Risba se je spremenila: ugotovitve ne veljajo več. Za nove ugotovitve znova preverite kotiranje.</source>
        <translation>The drawing has changed: the findings no longer apply. Check the dimensioning again for new findings.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Opozorilo</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Datoteka je poškodovana ali nepopolna: ni bilo mogoče prebrati nobenega elementa.</source>
        <translation>The file is damaged or incomplete: not a single element could be read.</translation>
    </message>
    <message>
        <source>Datoteka je poškodovana ali nepopolna: prebranih je bilo %1 od %2 elementov.</source>
        <translation>The file is damaged or incomplete: %1 of %2 elements were read.</translation>
    </message>
    <message>
        <source>Napaka pri odpiranju datoteke !</source>
        <translation>Error opening the file!</translation>
    </message>
    <message>
        <source>Odpri risbo</source>
        <translation>Open drawing</translation>
    </message>
    <message>
        <source>Odprta risba</source>
        <translation>Drawing opened</translation>
    </message>
    <message>
        <source>Odpri zelbanje</source>
        <translation>Open dimensioning</translation>
    </message>
    <message>
        <source>Vsebina datoteke ni zapisana v pravilnem formatu !</source>
        <translation>The contents of the file are not in the right format!</translation>
    </message>
    <message>
        <source>Shrani zelbanje</source>
        <translation>Save dimensioning</translation>
    </message>
    <message>
        <source>Zelbanje »%1« je odprto v drugem oknu (%2).</source>
        <translation>The dimensioning “%1” is open in another window (%2).</translation>
    </message>
    <message>
        <source>Ob zelbanju »%1« ni mogoče narediti zaklepa, zato program ne bo opazil, če ga odprete še v drugem oknu.</source>
        <translation>No lock can be made beside the dimensioning “%1”, so the program will not notice if you open it in another window as well.</translation>
    </message>
    <message>
        <source>Zelbanje »%1« je odprto v drugem oknu (%2), zato ga shranite pod drugim imenom.</source>
        <translation>The dimensioning “%1” is open in another window (%2), so save it under another name.</translation>
    </message>
    <message>
        <source>Zelbanje »%1« je bilo na disku spremenjeno, odkar ga je program prebral ali shranil. Ga res želite nadomestiti?</source>
        <translation>The dimensioning “%1” has changed on disk since the program read or saved it. Do you really want to replace it?</translation>
    </message>
    <message>
        <source>Shrani</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Shrani pod drugim imenom</source>
        <translation>Save under another name</translation>
    </message>
    <message>
        <source>Nadomesti</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zelbanja »%1« ni dovoljeno spreminjati, zato ga shranite pod drugim imenom.</source>
        <translation>The dimensioning “%1” may not be changed, so save it under another name.</translation>
    </message>
    <message>
        <source>Zelbanja ni bilo mogoče shraniti !</source>
        <translation>The dimensioning could not be saved!</translation>
    </message>
    <message>
        <source>Izvozi v DXF</source>
        <translation>Export to DXF</translation>
    </message>
    <message>
        <source>To je risba, ki je odprta. Jo res želite nadomestiti z izvozom?</source>
        <translation>This is the drawing that is open. Do you really want to replace it with the export?</translation>
    </message>
    <message>
        <source>Risbe ni bilo mogoče izvoziti v DXF !</source>
        <translation>The drawing could not be exported to DXF!</translation>
    </message>
</context>
<context>
    <name>FileDialogColumns</name>
    <message>
        <source>Mapa</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Datoteka</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Datoteka %1</source>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>Ime</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Vrsta</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Spremenjeno</source>
        <translation>Date Modified</translation>
    </message>
</context>
<context>
    <name>FileDialogLabels</name>
    <message>
        <source>Shrani</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Odpri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Išči v:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Ime datoteke:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Vrsta datotek:</source>
        <translation>Files of type:</translation>
    </message>
</context>
<context>
    <name>FileFormats</name>
    <message>
        <source>Zelbanje</source>
        <translation>Dimensionings</translation>
    </message>
    <message>
        <source>Risbe DXF</source>
        <translation>DXF drawings</translation>
    </message>
    <message>
        <source>Risbe</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>Slike PNG</source>
        <translation>PNG pictures</translation>
    </message>
    <message>
        <source>Slike SVG</source>
        <translation>SVG pictures</translation>
    </message>
    <message>
        <source>Listi PDF</source>
        <translation>PDF sheets</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>neznan uporabnik</source>
        <translation>unknown user</translation>
    </message>
    <message>
        <source>neznan računalnik</source>
        <translation>unknown computer</translation>
    </message>
</context>
<context>
    <name>KeyCheck</name>
    <message>
        <source>Opozorilo</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Primerjaj s ključem</source>
        <translation>Compare with key</translation>
    </message>
    <message>
        <source>Druga risba: risba na zaslonu ni risba ključa »%1«, zato zelbanja ni mogoče primerjati s ključem.</source>
        <translation>Another drawing: the drawing on screen is not the drawing of the key “%1”, so the dimensioning cannot be compared with the key.</translation>
    </message>
    <message>
        <source>Shrani PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Ugotovitev ni bilo mogoče shraniti v PDF !</source>
        <translation>The findings could not be saved as PDF!</translation>
    </message>
    <message>
        <source>Ključ »%1« je poškodovan ali nepopoln: ni bilo mogoče prebrati nobenega elementa. Primerjava ni mogoča.</source>
        <translation>The key “%1” is damaged or incomplete: not a single element could be read. No comparison is possible.</translation>
    </message>
    <message>
        <source>Ključ »%1« je poškodovan ali nepopoln: prebranih je bilo %2 od %3 elementov. Primerjava ni mogoča.</source>
        <translation>The key “%1” is damaged or incomplete: %2 of %3 elements were read. No comparison is possible.</translation>
    </message>
    <message>
        <source>Datoteke ključa »%1« ni mogoče odpreti !</source>
        <translation>The key file “%1” cannot be opened!</translation>
    </message>
    <message>
        <source>Ključ »%1« ni zelbanje: vsebina datoteke ni zapisana v pravilnem formatu !</source>
        <translation>The key “%1” is not a dimensioning: the contents of the file are not in the right format!</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Tiskanje ni mogoče, ker se knjižnica za tiskanje ni naložila. Namestite program znova.</source>
        <translation>Printing is not possible because the printing library did not load. Reinstall the program.</translation>
    </message>
</context>
<context>
    <name>PrintErrorReport</name>
    <message>
        <source> on </source>
        <translation> on </translation>
    </message>
    <message>
        <source>Risba »%s« ni bila natisnjena: %s.</source>
        <translation>The drawing “%s” was not printed: %s.</translation>
    </message>
    <message>
        <source>zmanjkalo je pomnilnika</source>
        <translation>the memory ran out</translation>
    </message>
    <message>
        <source>na disku je zmanjkalo prostora</source>
        <translation>the disk ran out of space</translation>
    </message>
    <message>
        <source>tiskanje je bilo preklicano</source>
        <translation>printing was cancelled</translation>
    </message>
    <message>
        <source>tiskanje je bilo prekinjeno v tiskalni vrsti</source>
        <translation>printing was stopped in the print queue</translation>
    </message>
    <message>
        <source>pri tiskanju je prišlo do napake. Preverite tiskalnik ali z ukazom »Izbira tiskalnika« izberite drugega, tudi »PDF v datoteko« za tiskanje v datoteko PDF</source>
        <translation>an error occurred while printing. Check the printer, or choose another one with “Choose printer”, such as “PDF to file” for printing to a PDF file</translation>
    </message>
    <message>
        <source>Napaka pri tiskanju</source>
        <translation>Printing error</translation>
    </message>
    <message>
        <source>brez imena</source>
        <translation>untitled</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Tiskanje v datoteko</source>
        <translation>Print to file</translation>
    </message>
</context>
<context>
    <name>PrintSupportLoader</name>
    <message>
        <source>neznan vzrok</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>%1: knjižnica je iz druge različice programa</source>
        <translation>%1: the library is from another version of the program</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>Izberi tiskalnik</source>
        <translation>Choose printer</translation>
    </message>
    <message>
        <source>&amp;Tiskalnik in izhod</source>
        <translation>&amp;Printer and output</translation>
    </message>
    <message>
        <source>V redu</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nastavi</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>ob %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>d. M. yyyy &apos;ob&apos; HH:mm</source>
        <translation>d MMM yyyy &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Program se je nepričakovano končal. Obnovim neshranjeno risbo »%1« (spremenjena %2)?</source>
        <translation>The program ended unexpectedly. Shall I recover the unsaved drawing “%1” (changed %2)?</translation>
    </message>
    <message>
        <source>brez imena</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Obnovi</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Zavrzi</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Pozneje</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>ScaleChoice</name>
    <message>
        <source>Risba gre na list tudi v merilu %1. Jo odprem v drugem merilu?</source>
        <translation>The drawing also fits on the sheet at the scale %1. Shall I open it at another scale?</translation>
    </message>
    <message>
        <source>Obdrži merilo %1</source>
        <translation>Keep the scale %1</translation>
    </message>
    <message>
        <source>Zapri</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>StandardButtons</name>
    <message>
        <source>V redu</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Shrani</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne shrani</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TAboutDialog</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kotiranje tehničnih risb</source>
        <translation>Dimensioning of technical drawings</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Prosti pomnilnik:</source>
        <translation>Free memory:</translation>
    </message>
</context>
<context>
    <name>TChoiceDialog</name>
    <message>
        <source>IZBERI</source>
        <translation>CHOOSE</translation>
    </message>
</context>
<context>
    <name>TDrawingDataDialog</name>
    <message>
        <source>Podatki o risbi</source>
        <translation>Drawing data</translation>
    </message>
    <message>
        <source>Naziv risbe:</source>
        <translation>Title of the drawing:</translation>
    </message>
    <message>
        <source>Risal:</source>
        <translation>Drawn by:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Osnovna šola:</source>
        <translation>Primary school:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Sheet size</translation>
    </message>
    <message>
        <source>&amp;Merilo</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>Napačen datum !</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Opozorilo</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>TPrintAbortDialog</name>
    <message>
        <source>Tiskanje</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Tiskam</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>na </source>
        <translation>on </translation>
    </message>
    <message>
        <source>priključen na </source>
        <translation>connected to </translation>
    </message>
    <message>
        <source>Element številka:</source>
        <translation>Element number:</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPrinter</name>
    <message>
        <source>PDF v datoteko</source>
        <translation>PDF to file</translation>
    </message>
</context>
<context>
    <name>TSorvelinWin</name>
    <message>
        <source>Izhod iz programa ?</source>
        <translation>Quit the program?</translation>
    </message>
    <message>
        <source>brez imena</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Shranim spremembe risbe »%1«?</source>
        <translation>Save the changes to the drawing “%1”?</translation>
    </message>
    <message>
        <source>&amp;Razveljavi: </source>
        <translation>&amp;Undo: </translation>
    </message>
    <message>
        <source>&amp;Razveljavi</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Uveljavi: </source>
        <translation>&amp;Redo: </translation>
    </message>
    <message>
        <source>&amp;Uveljavi</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Predlagane kote: %1.</source>
        <translation>Dimensions proposed: %1.</translation>
    </message>
    <message>
        <source>Predlagaj kote</source>
        <translation>Propose dimensions</translation>
    </message>
    <message>
        <source>&amp;Risba</source>
        <translation>&amp;Drawing</translation>
    </message>
    <message>
        <source>Odpri &amp;risbo</source>
        <translation>&amp;Open drawing</translation>
    </message>
    <message>
        <source>&amp;Odpri zelbanje</source>
        <translation>Open di&amp;mensioning</translation>
    </message>
    <message>
        <source>S&amp;hrani</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Shrani zelbanje</source>
        <translation>Save dime&amp;nsioning</translation>
    </message>
    <message>
        <source>Izvozi v &amp;DXF</source>
        <translation>&amp;Export to DXF</translation>
    </message>
    <message>
        <source>&amp;Tiskanje</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Izbira tiskalnika</source>
        <translation>Choose p&amp;rinter</translation>
    </message>
    <message>
        <source>&amp;Nedavne datoteke</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Podatki</source>
        <translation>D&amp;ata</translation>
    </message>
    <message>
        <source>O &amp;risbi</source>
        <translation>&amp;Drawing data</translation>
    </message>
    <message>
        <source>Primerjaj s &amp;ključem …</source>
        <translation>Compare with &amp;key …</translation>
    </message>
    <message>
        <source>Pre&amp;veri kotiranje</source>
        <translation>&amp;Check dimensioning</translation>
    </message>
    <message>
        <source>Predla&amp;gaj kote</source>
        <translation>&amp;Propose dimensions</translation>
    </message>
    <message>
        <source>&amp;O programu ..</source>
        <translation>&amp;About ..</translation>
    </message>
    <message>
        <source>&amp;Urejanje</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Po&amp;gled</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Po&amp;večaj</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Po&amp;manjšaj</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Naravna velikost</source>
        <translation>&amp;Natural size</translation>
    </message>
    <message>
        <source>Na š&amp;irino</source>
        <translation>Fit to &amp;width</translation>
    </message>
    <message>
        <source>Cel &amp;list</source>
        <translation>Whole &amp;sheet</translation>
    </message>
    <message>
        <source>Po&amp;kaži risbo</source>
        <translation>Show &amp;drawing</translation>
    </message>
    <message>
        <source>Lovi &amp;točke</source>
        <translation>Snap to &amp;points</translation>
    </message>
    <message>
        <source>&amp;Jezik</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Meniji, orodja in vrstica stanja so že v izbranem jeziku. Okna, ki so odprta, in koraki, ki jih lahko razveljavite, ostanejo v prejšnjem jeziku do naslednjega zagona programa.</source>
        <translation>The menus, the tools and the status bar are in the chosen language now. The windows that are open, and the steps you can undo, stay in the previous language until the program starts again.</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>odpiranje risbe</source>
        <translation>opening the drawing</translation>
    </message>
    <message>
        <source>odpiranje zelbanja</source>
        <translation>opening the dimensioning</translation>
    </message>
    <message>
        <source>podatki o risbi</source>
        <translation>drawing data</translation>
    </message>
    <message>
        <source>obnova risbe</source>
        <translation>recovering the drawing</translation>
    </message>
    <message>
        <source>predlagane kote</source>
        <translation>proposed dimensions</translation>
    </message>
</context>
<context>
    <name>TTool</name>
    <message>
        <source>Kotiraj</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Prosta kota</source>
        <translation>Free dimension</translation>
    </message>
    <message>
        <source>Kot</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Puščica</source>
        <translation>Arrowhead</translation>
    </message>
    <message>
        <source>Številka</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Premik</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Brisanje</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Hitra kota</source>
        <translation>Quick dimension</translation>
    </message>
    <message>
        <source>Pod kazalcem ni daljice, krožnice ali loka.</source>
        <translation>There is no line, circle or arc under the pointer.</translation>
    </message>
    <message>
        <source>Ta lik je že kotiran: premakni kotirno črto ali jo izbriši.</source>
        <translation>This figure is dimensioned already: move its dimension line or delete it.</translation>
    </message>
    <message>
        <source>Drugi klik ni na istem liku kot prvi: kota ni dodana.</source>
        <translation>The second click is not on the same figure as the first: no dimension was added.</translation>
    </message>
    <message>
        <source>Pod kazalcem ni kote.</source>
        <translation>There is no dimension under the pointer.</translation>
    </message>
    <message>
        <source>Pod kazalcem ni kotirne črte.</source>
        <translation>There is no dimension line under the pointer.</translation>
    </message>
    <message>
        <source>Pod kazalcem ni konca kotirne črte.</source>
        <translation>There is no end of a dimension line under the pointer.</translation>
    </message>
    <message>
        <source>Točki sta enaki: kota ni dodana.</source>
        <translation>The two points are the same: no dimension was added.</translation>
    </message>
    <message>
        <source>Tabela je polna: nove kote ni mogoče dodati.</source>
        <translation>The table is full: no further dimension can be added.</translation>
    </message>
    <message>
        <source>Prosta kota med dvema točkama</source>
        <translation>Free dimension between two points</translation>
    </message>
    <message>
        <source>klikni prvo točko proste kote</source>
        <translation>click the first point of the free dimension</translation>
    </message>
    <message>
        <source>prosta kota</source>
        <translation>free dimension</translation>
    </message>
    <message>
        <source>klikni drugo točko proste kote</source>
        <translation>click the second point of the free dimension</translation>
    </message>
    <message>
        <source>Kota kota</source>
        <translation>Dimension of an angle</translation>
    </message>
    <message>
        <source>klikni vrh kota</source>
        <translation>click the vertex of the angle</translation>
    </message>
    <message>
        <source>kot</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>povleci do drugega kraka in spusti gumb</source>
        <translation>drag to the second arm and release the button</translation>
    </message>
    <message>
        <source>pritisni na prvi krak in povleci do drugega</source>
        <translation>press on the first arm and drag to the second</translation>
    </message>
    <message>
        <source>kot: %1°</source>
        <translation>angle: %1°</translation>
    </message>
    <message>
        <source>Puščica na koncu kotirne črte</source>
        <translation>Arrowhead at the end of a dimension line</translation>
    </message>
    <message>
        <source>klikni konec kotirne črte in izberi puščico</source>
        <translation>click the end of a dimension line and choose the arrowhead</translation>
    </message>
    <message>
        <source>puščica</source>
        <translation>arrowhead</translation>
    </message>
    <message>
        <source>Brisanje kote</source>
        <translation>Deleting a dimension</translation>
    </message>
    <message>
        <source>klikni koto, ki jo želiš izbrisati</source>
        <translation>click the dimension you want to delete</translation>
    </message>
    <message>
        <source>brisanje kote</source>
        <translation>deleting a dimension</translation>
    </message>
    <message>
        <source>Premik kote</source>
        <translation>Moving a dimension</translation>
    </message>
    <message>
        <source>pritisni na koto in jo povleci</source>
        <translation>press on a dimension and drag it</translation>
    </message>
    <message>
        <source>premik kote</source>
        <translation>moving a dimension</translation>
    </message>
    <message>
        <source>spusti gumb, ko je kota na pravem mestu</source>
        <translation>release the button when the dimension is in place</translation>
    </message>
    <message>
        <source>Številka kote in predpona</source>
        <translation>Dimension number and prefix</translation>
    </message>
    <message>
        <source>levi klik postavi številko kote, desni zamenja predpono</source>
        <translation>a left click places the dimension number, a right click changes its prefix</translation>
    </message>
    <message>
        <source>številka kote</source>
        <translation>dimension number</translation>
    </message>
    <message>
        <source>predpona</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>Kota daljice, kroga ali loka</source>
        <translation>Dimension of a line, circle or arc</translation>
    </message>
    <message>
        <source>klikni konec daljice ali krožnico</source>
        <translation>click an end of a line, or a circle</translation>
    </message>
    <message>
        <source>linijska kota</source>
        <translation>linear dimension</translation>
    </message>
    <message>
        <source>klikni drugi konec daljice ali krožnico</source>
        <translation>click the other end of the line, or the circle</translation>
    </message>
    <message>
        <source>pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto</source>
        <translation>press on a line, circle or arc and drag the dimension line into place</translation>
    </message>
    <message>
        <source>hitra kota</source>
        <translation>quick dimension</translation>
    </message>
    <message>
        <source>povleci kotirno črto na mesto in spusti gumb</source>
        <translation>drag the dimension line into place and release the button</translation>
    </message>
    <message>
        <source>Hitra kota: pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto</source>
        <translation>Quick dimension: press on a line, circle or arc and drag the dimension line into place</translation>
    </message>
</context>
</TS>
