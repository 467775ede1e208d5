<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sl">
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
</context>
</TS>
