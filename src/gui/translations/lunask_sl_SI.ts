<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>About</name>
    <message>
        <location filename="../about.ui" line="14"/>
        <source>About Lunask</source>
        <translation>O programu Lunask</translation>
    </message>
    <message>
        <location filename="../about.ui" line="59"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:18px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:xx-large; font-weight:600;&quot;&gt;Gorvani&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Version 1.0.0.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Gorvani is an OpenGL application for modeling, rendering, animation and simulation of natural tree ecosystem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:18px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:xx-large; font-weight:600;&quot;&gt;Gorvani&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Različica 1.0.0.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Gorvani je program OpenGL za modeliranje, upodabljanje, animacijo in simulacijo naravnih drevesnih ekosistemov.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../about.ui" line="97"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>AdvancedTreeProperties</name>
    <message>
        <location filename="../advancedtreeproperties.ui" line="20"/>
        <source>Advanced tree properties</source>
        <translation>Napredne lastnosti drevesa</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="47"/>
        <source>Tree age (number of strands):</source>
        <translation>Starost drevesa (število žil):</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="83"/>
        <source>Trunk height:</source>
        <translation>Višina debla:</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="122"/>
        <source>Branch relative thickness per strand:</source>
        <translation>Relativna debelina veje na žilo:</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="161"/>
        <source>Gravicentralism (central trunk uprightness):</source>
        <translation>Gravicentralizem (pokončnost osrednjega debla):</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="200"/>
        <source>Phyllotaxis angle (branch rotation along the trunk) :</source>
        <translation>Kot filotaksije (zasuk vej vzdolž debla):</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="239"/>
        <source>Leaf type:</source>
        <translation>Vrsta listov:</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="250"/>
        <source>Spiral</source>
        <translation>Spiralna</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="255"/>
        <source>Stacked</source>
        <translation>Naložena</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="260"/>
        <source>Staggered</source>
        <translation>Zamaknjena</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="265"/>
        <source>Bunched</source>
        <translation>Šopasta</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="270"/>
        <source>Coniferous</source>
        <translation>Iglasta</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="284"/>
        <source>Leaf density:</source>
        <translation>Gostota listov:</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="320"/>
        <source>Leaf size:</source>
        <translation>Velikost listov:</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="359"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wind gust speed:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hitrost sunkov vetra:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="398"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wind nonuniform speed:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hitrost neenakomernega vetra:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="434"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="447"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="457"/>
        <source>Apply</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <location filename="../advancedtreeproperties.ui" line="467"/>
        <source>auto-proof</source>
        <translation>sproti prikaži</translation>
    </message>
</context>
<context>
    <name>DistributionDesigner</name>
    <message>
        <location filename="../distributiondesigner.ui" line="14"/>
        <source>Distribution designer</source>
        <translation>Oblikovalnik porazdelitev</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="58"/>
        <source>Gravelius order distribution:</source>
        <translation>Porazdelitev po Graveliusovem redu:</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="71"/>
        <source>Weibull order distribution:</source>
        <translation>Porazdelitev po Weibullovem redu:</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="131"/>
        <location filename="../distributiondesigner.ui" line="402"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="154"/>
        <location filename="../distributiondesigner.ui" line="425"/>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="177"/>
        <location filename="../distributiondesigner.ui" line="448"/>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="200"/>
        <location filename="../distributiondesigner.ui" line="471"/>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="223"/>
        <location filename="../distributiondesigner.ui" line="494"/>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="262"/>
        <location filename="../distributiondesigner.ui" line="533"/>
        <source>0 </source>
        <translation>0 </translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="285"/>
        <source>3 </source>
        <translation>3 </translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="308"/>
        <source> 7</source>
        <translation> 7</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="331"/>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="354"/>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="556"/>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="579"/>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="602"/>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="625"/>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="647"/>
        <source>Left click to add and move to modify a point or right click to remove.</source>
        <translation>Levi klik doda točko, premik jo spremeni, desni klik jo odstrani.</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="674"/>
        <source>Selected level:</source>
        <translation>Izbrani red:</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="681"/>
        <source>no hover</source>
        <translation>ni izbire</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="701"/>
        <source>color levels</source>
        <translation>obarvaj rede</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="711"/>
        <source>auto proof</source>
        <translation>sproti prikaži</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="721"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location filename="../distributiondesigner.ui" line="728"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>EcosystemStatistics</name>
    <message>
        <location filename="../ecosystemstatistics.ui" line="20"/>
        <source>Ecosystem statistics</source>
        <translation>Statistika ekosistema</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="68"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Current value:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Trenutna vrednost:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="81"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;0&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="90"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tip: right click on graph to determine year and number of plants.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Namig: desni klik na graf pokaže leto in število rastlin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="100"/>
        <source>Living species:</source>
        <translation>Žive vrste:</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="108"/>
        <source>Bush</source>
        <translation>Grm</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="113"/>
        <source>Weeping willow</source>
        <translation>Žalujka</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="118"/>
        <source>Maple</source>
        <translation>Javor</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="123"/>
        <source>Pine</source>
        <translation>Bor</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="128"/>
        <source>Beech</source>
        <translation>Bukev</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="136"/>
        <source>rendered only</source>
        <translation>le upodobljene</translation>
    </message>
    <message>
        <location filename="../ecosystemstatistics.ui" line="146"/>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../help.ui" line="14"/>
        <source>Gorvani Help</source>
        <translation>Pomoč za Gorvani</translation>
    </message>
    <message>
        <location filename="../help.ui" line="44"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:21pt; font-weight:600;&quot;&gt;TREES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;TREE MODEL AND TERMS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Tree&lt;/span&gt; is rendered using a geometrical model.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Geometry&lt;/span&gt; is mainly modelled using &lt;span style=&quot; font-weight:600;&quot;&gt;branch thickness&lt;/span&gt; (strand) distribution and &lt;span style=&quot; font-weight:600;&quot;&gt;branching angles&lt;/span&gt;. One branch splits in &lt;span style=&quot; font-weight:600;&quot;&gt;major&lt;/span&gt; and &lt;span style=&quot; font-weight:600;&quot;&gt;minor&lt;/span&gt; subbranches.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Major branch&lt;/span&gt; is a thicker subbranch.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Distribution&lt;/span&gt; is determined using Gravelius and Weibull orders.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Gravelius order&lt;/span&gt; is increased for every minor branch.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Weibull order&lt;/span&gt; is increased for every subbranch.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Base trunk&lt;/span&gt; has Gravelius order 0 and Weibull increasing upwards.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Branching angle&lt;/span&gt; is angle between both subbranches.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Length of a branch&lt;/span&gt; is designed according to length of its successor branch.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Gravimorphism&lt;/span&gt; is gravity impact on branches to grow horizontally up or down.&lt;/p&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;USAGE INSTRUCTIONS&lt;/span&gt;&lt;/p&gt;
&lt;ul style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;design tree strands distribution.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;design tree branching angles.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;modify branch lengths and perhaps apply some gravimorphism.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;edit aditional advanced properties.&lt;/li&gt;&lt;/ul&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;NAVIGATION&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Camera is navigated trough mouse and keyboard:&lt;/p&gt;
&lt;ul style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;left button+move: moves camera.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;right button+move: rotates camera.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;keys (shift+)up/down/left/right: move the tree up/down/left/right.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;ESC key: resets view.&lt;/li&gt;&lt;/ul&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;MENUS&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;FILE MENU&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Save parameters&lt;/span&gt;: saves customizable tree parameters in a file.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Load parameters&lt;/span&gt;: loads customizable tree parameters in a file.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Export image&lt;/span&gt;: exports image in a raster image (BMP, JPEG, GIF, PNG).&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Export as points&lt;/span&gt;: exports tree geometry to file as collection of quads.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Quit&lt;/span&gt;: exits application.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;VIEW MENU&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Display leaves&lt;/span&gt;: toggles tree leaves display.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;High quality rendering&lt;/span&gt;: toggles high/low resolution for rendering.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Color uppon G,W&lt;/span&gt;: colors every G/W branch level in different color.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wireframe&lt;/span&gt;: toggles wireframe/texture rendering.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Lighting enabled&lt;/span&gt;: enables lighting effect.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Reset view&lt;/span&gt;: resets camera view to original.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;PROPERTIES&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Design strand distribution&lt;/span&gt;: determines major branch thickness.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Design branching angles&lt;/span&gt;: determines angles between subbranches.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Design branch length&lt;/span&gt;: determines characteristic branch length.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Design branch scaling&lt;/span&gt;: determines branch length scaling.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Design gravimorphism impact distribution&lt;/span&gt;: determines gravimorphism impact.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;Advanced properties:&lt;/span&gt;&lt;/p&gt;
&lt;ul style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Tree age&lt;/span&gt;: determines tree age, tree complexity, base trunk thickness.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Trunk height&lt;/span&gt;: determines base trunk height.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Branch relative thickness per strand&lt;/span&gt;: coefficient for branch thickness.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Gravicentralism&lt;/span&gt;: central trunk uprightness.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Phyllotaxis angle&lt;/span&gt;: branch rotation along the trunk.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Leaf type&lt;/span&gt;: 0 - &lt;span style=&quot; font-style:italic;&quot;&gt;SPIRAL&lt;/span&gt;, 1 - &lt;span style=&quot; font-style:italic;&quot;&gt;STACKED&lt;/span&gt;, 2 - &lt;span style=&quot; font-style:italic;&quot;&gt;STAGGERED&lt;/span&gt;, 3 - &lt;span style=&quot; font-style:italic;&quot;&gt;BUNCHED&lt;/span&gt;, 4 - &lt;span style=&quot; font-style:italic;&quot;&gt;CONIFEROUS&lt;/span&gt;.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Leaf density&lt;/span&gt;: number of leaves on a final branch.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Leaf size&lt;/span&gt;: leaf size.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wind speed&lt;/span&gt;: speed of the blowing wind.&lt;/li&gt;&lt;/ul&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Enlarge leaf size&lt;/span&gt;: enlarges leaf size for 10%.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Reduce leaf size&lt;/span&gt;: reduces leaf size for 10%.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Set bark texture&lt;/span&gt;: loads bark texture.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Set leaf texture&lt;/span&gt;: loads leaf texture.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;ANIMATION&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Grow&lt;/span&gt;: simulates tree growth.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Orbit around&lt;/span&gt;: the tree spins around by itself.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wind sway&lt;/span&gt;: wind impact simulation.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;HELP&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;About&lt;/span&gt;: this window.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;ECOSYSTEM&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ecosystem is modeled according to loded terrain vertex data. After data is loaded, terrain simulations take place to calculate terrain normals, terrain slope, terrain sunniness, terrain windiness and terrain moisture.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;After starting the simulation trees start to grow on terrain. Trees compete with each other for space and food.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Camera in this mode is used following: Forward moves forward, Backward moves backward, left/right looks left/right, home/end looks up/down, delete/page down strafes left/right. Insert/PageUp rolls left/right. Backspace moves down and Đ moves up.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:21pt; font-weight:600;&quot;&gt;DREVESA&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;MODEL DREVESA IN IZRAZI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Drevo&lt;/span&gt; je upodobljeno z geometrijskim modelom.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Geometrija&lt;/span&gt; je v glavnem modelirana s porazdelitvijo &lt;span style=&quot; font-weight:600;&quot;&gt;debeline vej&lt;/span&gt; (žil) in s &lt;span style=&quot; font-weight:600;&quot;&gt;koti vejitve&lt;/span&gt;. Ena veja se razcepi v &lt;span style=&quot; font-weight:600;&quot;&gt;glavno&lt;/span&gt; in &lt;span style=&quot; font-weight:600;&quot;&gt;stransko&lt;/span&gt; podvejo.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Glavna veja&lt;/span&gt; je debelejša podveja.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Porazdelitev&lt;/span&gt; je določena z Graveliusovimi in Weibullovimi redi.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Graveliusov red&lt;/span&gt; se poveča pri vsaki stranski veji.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Weibullov red&lt;/span&gt; se poveča pri vsaki podveji.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Osnovno deblo&lt;/span&gt; ima Graveliusov red 0, njegov Weibullov red pa narašča navzgor.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kot vejitve&lt;/span&gt; je kot med obema podvejama.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Dolžina veje&lt;/span&gt; je določena glede na dolžino veje, ki ji sledi.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Gravimorfizem&lt;/span&gt; je vpliv težnosti, zaradi katerega veje rastejo vodoravno, navzgor ali navzdol.&lt;/p&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;NAVODILA ZA UPORABO&lt;/span&gt;&lt;/p&gt;
&lt;ul style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;oblikujte porazdelitev žil drevesa.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;oblikujte kote vejitve drevesa.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;prilagodite dolžine vej in po želji dodajte nekaj gravimorfizma.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;uredite dodatne napredne lastnosti.&lt;/li&gt;&lt;/ul&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;NAVIGACIJA&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Kamero upravljate z miško in tipkovnico:&lt;/p&gt;
&lt;ul style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;levi gumb + premik: premakne kamero.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;desni gumb + premik: zavrti kamero.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;tipke (Shift+)gor/dol/levo/desno: premaknejo drevo gor/dol/levo/desno.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;tipka Esc: ponastavi pogled.&lt;/li&gt;&lt;/ul&gt;
&lt;p style=&quot; margin-top:14px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:large; font-weight:600;&quot;&gt;MENIJI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;MENI DATOTEKA&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Shrani parametre&lt;/span&gt;: shrani nastavljive parametre drevesa v datoteko.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Naloži parametre&lt;/span&gt;: naloži nastavljive parametre drevesa iz datoteke.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Izvozi sliko&lt;/span&gt;: izvozi pogled v rastrsko sliko (BMP, JPEG, GIF, PNG).&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Izvozi kot točke&lt;/span&gt;: izvozi geometrijo drevesa v datoteko kot zbirko štirikotnikov.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Končaj&lt;/span&gt;: konča program.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;MENI POGLED&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Prikaži liste&lt;/span&gt;: vklopi ali izklopi prikaz listov drevesa.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kakovostno upodabljanje&lt;/span&gt;: preklaplja med visoko in nizko ločljivostjo upodabljanja.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Barvanje po G, W&lt;/span&gt;: vsak red vej G/W obarva z drugo barvo.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Žični model&lt;/span&gt;: preklaplja med upodabljanjem žičnega modela in tekstur.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Osvetlitev vklopljena&lt;/span&gt;: vklopi učinek osvetlitve.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Ponastavi pogled&lt;/span&gt;: vrne kamero v začetni pogled.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;LASTNOSTI&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Oblikuj porazdelitev žil&lt;/span&gt;: določa debelino glavne veje.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Oblikuj kote vejitve&lt;/span&gt;: določa kote med podvejami.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Oblikuj dolžino vej&lt;/span&gt;: določa značilno dolžino vej.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Oblikuj skaliranje vej&lt;/span&gt;: določa skaliranje dolžine vej.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Oblikuj porazdelitev vpliva gravimorfizma&lt;/span&gt;: določa vpliv gravimorfizma.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;Napredne lastnosti:&lt;/span&gt;&lt;/p&gt;
&lt;ul style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Starost drevesa&lt;/span&gt;: določa starost drevesa, njegovo razvejanost in debelino osnovnega debla.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Višina debla&lt;/span&gt;: določa višino osnovnega debla.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Relativna debelina veje na žilo&lt;/span&gt;: koeficient debeline vej.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Gravicentralizem&lt;/span&gt;: pokončnost osrednjega debla.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kot filotaksije&lt;/span&gt;: zasuk vej vzdolž debla.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vrsta listov&lt;/span&gt;: 0 - &lt;span style=&quot; font-style:italic;&quot;&gt;SPIRALNA&lt;/span&gt;, 1 - &lt;span style=&quot; font-style:italic;&quot;&gt;NALOŽENA&lt;/span&gt;, 2 - &lt;span style=&quot; font-style:italic;&quot;&gt;ZAMAKNJENA&lt;/span&gt;, 3 - &lt;span style=&quot; font-style:italic;&quot;&gt;ŠOPASTA&lt;/span&gt;, 4 - &lt;span style=&quot; font-style:italic;&quot;&gt;IGLASTA&lt;/span&gt;.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Gostota listov&lt;/span&gt;: število listov na končni veji.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velikost listov&lt;/span&gt;: velikost listov.&lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Hitrost vetra&lt;/span&gt;: hitrost pihajočega vetra.&lt;/li&gt;&lt;/ul&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Povečaj liste&lt;/span&gt;: poveča liste za 10 %.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Pomanjšaj liste&lt;/span&gt;: pomanjša liste za 10 %.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nastavi teksturo lubja&lt;/span&gt;: naloži teksturo lubja.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nastavi teksturo listov&lt;/span&gt;: naloži teksturo listov.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;ANIMACIJA&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Rast&lt;/span&gt;: simulira rast drevesa.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Kroženje&lt;/span&gt;: drevo se vrti okoli svoje osi.&lt;br /&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Zibanje v vetru&lt;/span&gt;: simulacija vpliva vetra.&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:medium; font-weight:600;&quot;&gt;POMOČ&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;O programu&lt;/span&gt;: to okno.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;EKOSISTEM&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ekosistem je modeliran po naloženih podatkih o ogliščih terena. Ko so podatki naloženi, simulacije terena izračunajo normale, naklon, osončenost, vetrovnost in vlažnost terena.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ko zaženete simulacijo, začnejo na terenu rasti drevesa. Drevesa med seboj tekmujejo za prostor in hrano.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Kamero v tem načinu upravljate takole: tipka naprej jo premakne naprej, tipka nazaj nazaj, levo/desno pogleda levo/desno, Home/End pogleda gor/dol, Delete/Page Down jo premakne vstran levo/desno. Insert/Page Up jo nagne levo/desno. Backspace jo spusti, Đ pa dvigne.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../help.ui" line="129"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../mainwindow.ui" line="14"/>
        <source>Gorvani</source>
        <translation>Gorvani</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="73"/>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="81"/>
        <source>Tree &amp;animation</source>
        <translation>&amp;Animacija drevesa</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="89"/>
        <source>&amp;Navigation</source>
        <translation>&amp;Navigacija</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="93"/>
        <source>Move faster</source>
        <translation>Hitrejši premiki</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="104"/>
        <source>Move slower</source>
        <translation>Počasnejši premiki</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="139"/>
        <source>&amp;Ecosystem simulation</source>
        <translation>&amp;Simulacija ekosistema</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="154"/>
        <source>&amp;Edit</source>
        <translation>&amp;Urejanje</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="174"/>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="193"/>
        <source>&amp;View</source>
        <translation>&amp;Pogled</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="279"/>
        <source>&amp;Run simulation</source>
        <translation>&amp;Zaženi simulacijo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="282"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="291"/>
        <source>&amp;Save tree parameters</source>
        <translation>&amp;Shrani parametre drevesa</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="294"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="303"/>
        <source>L&amp;oad tree parameters</source>
        <translation>Nal&amp;oži parametre drevesa</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="306"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="311"/>
        <source>Export &amp;window image</source>
        <translation>&amp;Izvozi sliko okna</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="314"/>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="319"/>
        <source>&amp;Export custom resolution image</source>
        <translation>Izvozi sliko poljubne &amp;ločljivosti</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="322"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="330"/>
        <source>Ani&amp;mation rendering mode (sequence export)</source>
        <translation>Način upodabljanja &amp;animacije (izvoz zaporedja)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="333"/>
        <source>Ctrl+Alt+M</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="344"/>
        <source>Display lea&amp;ves</source>
        <translation>Prikaži lis&amp;te</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="347"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="355"/>
        <source>Colour &amp;uppon tree branches</source>
        <translation>O&amp;barvaj veje drevesa</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="358"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="366"/>
        <source>Render &amp;wireframe</source>
        <translation>&amp;Upodobi žični model</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="369"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="377"/>
        <source>&amp;High quality tree rendering (more polygons)</source>
        <translation>&amp;Kakovostno upodabljanje drevesa (več poligonov)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="380"/>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="391"/>
        <source>&amp;Lighting enabled</source>
        <translation>&amp;Osvetlitev vklopljena</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="394"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="405"/>
        <source>Show frame &amp;rate</source>
        <translation>Prikaži hitrost &amp;sličic</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="408"/>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="416"/>
        <location filename="../mainwindow.ui" line="419"/>
        <location filename="../mainwindow.ui" line="422"/>
        <source>Force camera position at terrain surface (ecosystem mode)</source>
        <translation>Drži kamero na površju terena (način ekosistema)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="425"/>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="430"/>
        <source>Switch to next predefined camera (ecosystem mode)</source>
        <translation>Preklopi na naslednjo vnaprej določeno kamero (način ekosistema)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="433"/>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="438"/>
        <source>Select &amp;next tree parameters (tree edit mode)</source>
        <translation>Izberi &amp;naslednje parametre drevesa (način urejanja drevesa)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="441"/>
        <source>Ctrl+Space</source>
        <translation>Ctrl+Space</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="449"/>
        <source>Do not draw &amp;trees (ecosystem mode)</source>
        <translation>Ne riši &amp;dreves (način ekosistema)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="452"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="460"/>
        <source>Do not refresh &amp;display, only run simulation (ecosystem mode)</source>
        <translation>Ne osvežuj &amp;prikaza, le poganjaj simulacijo (način ekosistema)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="463"/>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="471"/>
        <source>Show ecologic neighb&amp;orhood (ecosystem mode)</source>
        <translation>Prikaži ekološko oko&amp;lico (način ekosistema)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="474"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="482"/>
        <source>Display terrain &amp;normals</source>
        <translation>Prikaži no&amp;rmale terena</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="485"/>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="497"/>
        <source>Display terrain &amp;moisture</source>
        <translation>Prikaži vla&amp;žnost terena</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="500"/>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="512"/>
        <source>Display terrain &amp;sunniness</source>
        <translation>Prikaži oson&amp;čenost terena</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="515"/>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="527"/>
        <source>Display terrain &amp;windiness</source>
        <translation>Prikaži &amp;vetrovnost terena</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="530"/>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="538"/>
        <source>Display terrain l&amp;and markings (South, North, East, West)</source>
        <translation>Prikaži oznake strani neba n&amp;a terenu (jug, sever, vzhod, zahod)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="541"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="546"/>
        <source>Reset camera position and rotation</source>
        <translation>Ponastavi položaj in zasuk kamere</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="549"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="554"/>
        <source>&amp;Enlarge leave size</source>
        <translation>&amp;Povečaj liste</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="557"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="562"/>
        <source>&amp;Reduce leave size</source>
        <translation>Po&amp;manjšaj liste</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="565"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="570"/>
        <source>Load &amp;bark texture</source>
        <translation>Naloži teksturo &amp;lubja</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="573"/>
        <source>Ctrl+Alt+B</source>
        <translation>Ctrl+Alt+B</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="578"/>
        <source>Load lea&amp;f texture</source>
        <translation>Naloži teksturo lis&amp;tov</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="581"/>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="590"/>
        <source>Design &amp;strand distribution</source>
        <translation>Oblikuj porazdelitev ž&amp;il</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="593"/>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="602"/>
        <source>Design &amp;branching angles</source>
        <translation>Oblikuj &amp;kote vejitve</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="605"/>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="610"/>
        <source>Design branch absolute minimal &amp;length</source>
        <translation>Oblikuj najmanjšo absolutno &amp;dolžino vej</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="613"/>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="622"/>
        <source>Design branch lenght s&amp;caling</source>
        <translation>Oblikuj &amp;skaliranje dolžine vej</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="625"/>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="634"/>
        <source>Design &amp;gravimorphism impact distribution</source>
        <translation>Oblikuj porazdelitev vpliva &amp;gravimorfizma</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="637"/>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="646"/>
        <source>&amp;Advanced tree &amp;properties</source>
        <translation>Napr&amp;edne lastnosti drevesa</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="649"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="661"/>
        <source>G&amp;row tree</source>
        <translation>&amp;Rast drevesa</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="664"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="672"/>
        <source>&amp;Spin tree</source>
        <translation>&amp;Vrtenje drevesa</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="675"/>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="687"/>
        <source>Sway tree in &amp;wind</source>
        <translation>&amp;Zibanje drevesa v vetru</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="690"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="695"/>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="698"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="707"/>
        <source>Show &amp;statistics</source>
        <translation>Prikaži &amp;statistiko</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="710"/>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="715"/>
        <source>Move up</source>
        <translation>Premik navzgor</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="718"/>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="723"/>
        <source>Move down</source>
        <translation>Premik navzdol</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="726"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="731"/>
        <source>Move up more</source>
        <translation>Večji premik navzgor</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="734"/>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="739"/>
        <source>Move down more</source>
        <translation>Večji premik navzdol</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="742"/>
        <source>Ctrl+.</source>
        <translation>Ctrl+.</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="747"/>
        <source>Move left</source>
        <translation>Premik levo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="750"/>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="755"/>
        <source>Move left more</source>
        <translation>Večji premik levo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="758"/>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="763"/>
        <source>Move right</source>
        <translation>Premik desno</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="766"/>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="771"/>
        <source>Move right more</source>
        <translation>Večji premik desno</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="774"/>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="779"/>
        <source>Move forward</source>
        <translation>Premik naprej</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="782"/>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="787"/>
        <source>Move backward</source>
        <translation>Premik nazaj</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="790"/>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="795"/>
        <source>Rotate left</source>
        <translation>Zasuk levo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="798"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="803"/>
        <source>Rotate right</source>
        <translation>Zasuk desno</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="806"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="811"/>
        <source>Rotate up</source>
        <translation>Zasuk navzgor</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="814"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="819"/>
        <source>Rotate down</source>
        <translation>Zasuk navzdol</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="822"/>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="827"/>
        <source>Rotate in</source>
        <translation>Zasuk navznoter</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="830"/>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="835"/>
        <source>Rotate out</source>
        <translation>Zasuk navzven</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="838"/>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="843"/>
        <source>Compute &amp;more simulation steps per one rendered frame</source>
        <translation>Izračunaj &amp;več korakov simulacije na upodobljeno sličico</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="846"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="851"/>
        <source>Compute &amp;less simulation steps per one rendered frame</source>
        <translation>Izračunaj &amp;manj korakov simulacije na upodobljeno sličico</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="854"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="859"/>
        <source>Export current tree geometry as &amp;vertices</source>
        <translation>Izvozi geometrijo trenutnega drevesa kot o&amp;glišča</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="862"/>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="877"/>
        <source>Show &amp;ecosystem</source>
        <translation>Prikaži &amp;ekosistem</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="880"/>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="891"/>
        <source>Display &amp;background sky</source>
        <translation>Prikaži &amp;nebo v ozadju</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="894"/>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="899"/>
        <source>Move forward more</source>
        <translation>Večji premik naprej</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="902"/>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="907"/>
        <source>Move backward more</source>
        <translation>Večji premik nazaj</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="910"/>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="915"/>
        <source>&amp;Quit</source>
        <translation>&amp;Končaj</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="918"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="923"/>
        <source>Usage</source>
        <translation>Uporaba</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="926"/>
        <source>Shift+F1</source>
        <translation>Shift+F1</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="931"/>
        <source>&amp;Import tree 2.x parameters</source>
        <translation>&amp;Uvozi parametre drevesa 2.x</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="934"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="939"/>
        <source>Design branch absolute maximal length</source>
        <translation>Oblikuj največjo absolutno dolžino vej</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="942"/>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="953"/>
        <source>Keep camera position above terrain surface (ecosystem mode)</source>
        <translation>Ohranjaj kamero nad površjem terena (način ekosistema)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="956"/>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="965"/>
        <source>&amp;Navigation panel</source>
        <translation>&amp;Navigacijska plošča</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="968"/>
        <source>Ctrl+Alt+N</source>
        <translation>Ctrl+Alt+N</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="973"/>
        <source>Move up less</source>
        <translation>Manjši premik navzgor</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="976"/>
        <source>Alt+,</source>
        <translation>Alt+,</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="981"/>
        <source>Move down less</source>
        <translation>Manjši premik navzdol</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="984"/>
        <source>Alt+.</source>
        <translation>Alt+.</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="989"/>
        <source>Move forward less</source>
        <translation>Manjši premik naprej</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="992"/>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="997"/>
        <source>Move backward less</source>
        <translation>Manjši premik nazaj</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1000"/>
        <source>Alt+Down</source>
        <translation>Alt+Down</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1005"/>
        <source>Move left less</source>
        <translation>Manjši premik levo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1008"/>
        <source>Alt+Del</source>
        <translation>Alt+Del</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1013"/>
        <source>Move right less</source>
        <translation>Manjši premik desno</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1016"/>
        <source>Alt+PgDown</source>
        <translation>Alt+PgDown</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1021"/>
        <source>&amp;Add view</source>
        <translation>Dodaj po&amp;gled</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1024"/>
        <source>Shift+Esc</source>
        <translation>Shift+Esc</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1032"/>
        <source>Display sun</source>
        <translation>Prikaži sonce</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1035"/>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1043"/>
        <source>Display terrain &amp;inclination</source>
        <translation>Prikaži str&amp;mino terena</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1046"/>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1051"/>
        <source>Export current tree as Latex formulas</source>
        <translation>Izvozi trenutno drevo kot formule LaTeX</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1054"/>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1059"/>
        <source>Load DEM terrain model</source>
        <translation>Naloži digitalni model reliefa (DMR)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1062"/>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1067"/>
        <source>Save camera as predefined</source>
        <translation>Shrani kamero med vnaprej določene</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1070"/>
        <source>Ctrl+Shift+0</source>
        <translation>Ctrl+Shift+0</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1079"/>
        <source>Save simulation</source>
        <translation>Shrani simulacijo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1082"/>
        <source>Ctrl+Alt+Shift+S</source>
        <translation>Ctrl+Alt+Shift+S</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1091"/>
        <source>Load simulation</source>
        <translation>Naloži simulacijo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1094"/>
        <source>Ctrl+Alt+Shift+L</source>
        <translation>Ctrl+Alt+Shift+L</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1103"/>
        <source>Set plant area</source>
        <translation>Nastavi območje rastlin</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1106"/>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1111"/>
        <source>Edit random generator seeds</source>
        <translation>Uredi semena generatorja naključnih števil</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1114"/>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1122"/>
        <source>Autosave simulation</source>
        <translation>Samodejno shranjuj simulacijo</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1125"/>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1130"/>
        <source>Set sky textures</source>
        <translation>Nastavi teksture neba</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="1133"/>
        <source>Ctrl+Alt+T</source>
        <translation>Ctrl+Alt+T</translation>
    </message>
</context>
<context>
    <name>NavigationPanel</name>
    <message>
        <location filename="../navigationpanel.ui" line="14"/>
        <source>Navigation panel</source>
        <translation>Navigacijska plošča</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="35"/>
        <source>Movement</source>
        <translation>Premikanje</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="83"/>
        <location filename="../navigationpanel.ui" line="113"/>
        <location filename="../navigationpanel.ui" line="561"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="139"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="198"/>
        <source>Move North</source>
        <translation>Premik proti severu</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="208"/>
        <source>Move up</source>
        <translation>Premik navzgor</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="263"/>
        <source>DEM:</source>
        <translation>DMR:</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="270"/>
        <source>(0,0,0)</source>
        <translation>(0,0,0)</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="352"/>
        <source>Travel forward</source>
        <translation>Potuj naprej</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="362"/>
        <source>Travel backward</source>
        <translation>Potuj nazaj</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="389"/>
        <source>Terrain dimensions: 2500m x 2500m.</source>
        <translation>Velikost terena: 2500 m x 2500 m.</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="429"/>
        <source>Move South</source>
        <translation>Premik proti jugu</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="439"/>
        <source>Move down</source>
        <translation>Premik navzdol</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="470"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="539"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="587"/>
        <source>Move West</source>
        <translation>Premik proti zahodu</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="610"/>
        <source>Move East</source>
        <translation>Premik proti vzhodu</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="625"/>
        <source>Look</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="646"/>
        <source>Turn</source>
        <translation>Obrat</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="675"/>
        <source>Turn left</source>
        <translation>Obrni levo</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="685"/>
        <source>Turn right</source>
        <translation>Obrni desno</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="705"/>
        <location filename="../navigationpanel.ui" line="771"/>
        <location filename="../navigationpanel.ui" line="837"/>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="712"/>
        <source>Roll</source>
        <translation>Nagib</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="741"/>
        <source>Look down</source>
        <translation>Poglej navzdol</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="751"/>
        <source>Look up</source>
        <translation>Poglej navzgor</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="778"/>
        <source>Yow</source>
        <translation>Zasuk</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="807"/>
        <source>Roll left</source>
        <translation>Nagni levo</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="817"/>
        <source>Roll right</source>
        <translation>Nagni desno</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="877"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location filename="../navigationpanel.ui" line="884"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>PixmapExportDialog</name>
    <message>
        <location filename="../pixmapexportdialog.ui" line="14"/>
        <source>Export pixmap</source>
        <translation>Izvoz slike</translation>
    </message>
    <message>
        <location filename="../pixmapexportdialog.ui" line="48"/>
        <source>Pixmap height:</source>
        <translation>Višina slike:</translation>
    </message>
    <message>
        <location filename="../pixmapexportdialog.ui" line="68"/>
        <source>Pixmap width:</source>
        <translation>Širina slike:</translation>
    </message>
    <message>
        <location filename="../pixmapexportdialog.ui" line="108"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location filename="../pixmapexportdialog.ui" line="115"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <location filename="../pixmapexportdialog.ui" line="124"/>
        <source>Quality:</source>
        <translation>Kakovost:</translation>
    </message>
</context>
<context>
    <name>PlantArea</name>
    <message>
        <location filename="../plantarea.ui" line="14"/>
        <source>Plant area setup</source>
        <translation>Nastavitev območja rastlin</translation>
    </message>
    <message>
        <location filename="../plantarea.ui" line="35"/>
        <source>Minimum x:</source>
        <translation>Najmanjši x:</translation>
    </message>
    <message>
        <location filename="../plantarea.ui" line="77"/>
        <source>Maximum x:</source>
        <translation>Največji x:</translation>
    </message>
    <message>
        <location filename="../plantarea.ui" line="119"/>
        <source>Minimum y:</source>
        <translation>Najmanjši y:</translation>
    </message>
    <message>
        <location filename="../plantarea.ui" line="161"/>
        <source>Maximum y:</source>
        <translation>Največji y:</translation>
    </message>
    <message>
        <location filename="../plantarea.ui" line="236"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location filename="../plantarea.ui" line="243"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <location filename="../../ecosystem/simulation/data/heighmapfactory.cpp" line="24"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location filename="../../ecosystem/simulation/data/heighmapfactory.cpp" line="49"/>
        <source>Could not open DEM terrain file.</source>
        <translation>Datoteke z digitalnim modelom reliefa ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <location filename="../../ecosystem/simulation/data/heighmapfactory.cpp" line="70"/>
        <source>Error reading DEM terrain file.</source>
        <translation>Datoteke z digitalnim modelom reliefa ni bilo mogoče prebrati.</translation>
    </message>
</context>
<context>
    <name>RandomGeneratorSeedsEditor</name>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="14"/>
        <source>Random generator seeds editor</source>
        <translation>Urejevalnik semen generatorja naključnih števil</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="35"/>
        <source>Random: grow close</source>
        <translation>Naključno: rast v bližini</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="52"/>
        <source>Random: choose near plant
</source>
        <translation>Naključno: izbira bližnje rastline
</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="70"/>
        <source>Random: choose new plant grow side</source>
        <translation>Naključno: izbira strani rasti nove rastline</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="87"/>
        <source>Random: position of new plants anywhere</source>
        <translation>Naključno: položaj novih rastlin kjerkoli</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="104"/>
        <source>Random: 3D positions of new plants I</source>
        <translation>Naključno: 3D položaji novih rastlin I</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="121"/>
        <source>Random: 3D positions of new plants J</source>
        <translation>Naključno: 3D položaji novih rastlin J</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="138"/>
        <source>Random: death because of being dominated</source>
        <translation>Naključno: smrt zaradi podrejenosti</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="155"/>
        <source>Random: death because of bad height</source>
        <translation>Naključno: smrt zaradi neugodne višine</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="172"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Random: death because of bad moisture&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Naključno: smrt zaradi neugodne vlažnosti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="193"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Random: death because of bad sunniness&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Naključno: smrt zaradi neugodne osončenosti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="214"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Random: death because of bad windiness&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Naključno: smrt zaradi neugodne vetrovnosti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="235"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Random: death because of bad slope/pH&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Naključno: smrt zaradi neugodnega naklona/pH&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="256"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Random: time of death&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal; text-decoration:none;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Naključno: čas smrti&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="310"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location filename="../randomgeneratorseedseditor.ui" line="317"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>SkyTextures</name>
    <message>
        <location filename="../skytextures.ui" line="14"/>
        <source>Sky textures</source>
        <translation>Teksture neba</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="35"/>
        <location filename="../skytextures.ui" line="42"/>
        <location filename="../skytextures.ui" line="164"/>
        <location filename="../skytextures.ui" line="171"/>
        <location filename="../skytextures.ui" line="178"/>
        <location filename="../skytextures.ui" line="185"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="49"/>
        <source>South texture:</source>
        <translation>Južna tekstura:</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="89"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="96"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="109"/>
        <source>Lower texture:</source>
        <translation>Spodnja tekstura:</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="120"/>
        <source>Upper texture:</source>
        <translation>Zgornja tekstura:</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="131"/>
        <source>West texture:</source>
        <translation>Zahodna tekstura:</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="142"/>
        <source>East texture:</source>
        <translation>Vzhodna tekstura:</translation>
    </message>
    <message>
        <location filename="../skytextures.ui" line="157"/>
        <source>North texture:</source>
        <translation>Severna tekstura:</translation>
    </message>
</context>
<context>
    <name>WidgetGraph</name>
    <message>
        <location filename="../widgetgraph.ui" line="14"/>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
</context>
<context>
    <name>ecosystem::render::EcosystemRender</name>
    <message>
        <location filename="../../ecosystem/render/ecosystemrender.cpp" line="240"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location filename="../../ecosystem/render/ecosystemrender.cpp" line="241"/>
        <source>Could not open bark texture file.</source>
        <translation>Datoteke s teksturo lubja ni bilo mogoče odpreti.</translation>
    </message>
</context>
<context>
    <name>gui::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="244"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="244"/>
        <source>First run simulation please.</source>
        <translation>Najprej zaženite simulacijo.</translation>
    </message>
</context>
<context>
    <name>gui::OglWidget</name>
    <message>
        <location filename="../oglwidget.cpp" line="122"/>
        <location filename="../oglwidget.cpp" line="135"/>
        <source>OpenGL Extensions</source>
        <translation>Razširitve OpenGL</translation>
    </message>
    <message>
        <location filename="../oglwidget.cpp" line="123"/>
        <source>Could not query for supported OpenGL extensions, extensions will not be supported.</source>
        <translation>Ni bilo mogoče poizvedeti, katere razširitve OpenGL so podprte, zato razširitve ne bodo podprte.</translation>
    </message>
    <message>
        <location filename="../oglwidget.cpp" line="136"/>
        <source>Compiled vertex array is not supported with this driver, using failover.</source>
        <translation>Ta gonilnik ne podpira prevedenih tabel oglišč, uporabljen bo nadomestni način.</translation>
    </message>
</context>
<context>
    <name>gui::SkyTextures</name>
    <message>
        <location filename="../skytextures.cpp" line="44"/>
        <source>Choose a file to open</source>
        <translation>Izberite datoteko za odpiranje</translation>
    </message>
    <message>
        <location filename="../skytextures.cpp" line="44"/>
        <source>Images (*.png *.xpm *.jpg *.bmp)</source>
        <translation>Slike (*.png *.xpm *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>gui::actionhandling::DesignHandler</name>
    <message>
        <location filename="../designhandler.cpp" line="81"/>
        <source> for strand distribution</source>
        <translation> za porazdelitev žil</translation>
    </message>
    <message>
        <location filename="../designhandler.cpp" line="87"/>
        <source> for branching angles distribution</source>
        <translation> za porazdelitev kotov vejitve</translation>
    </message>
    <message>
        <location filename="../designhandler.cpp" line="93"/>
        <source> for minimal absolute branch lengths distribution</source>
        <translation> za porazdelitev najmanjših absolutnih dolžin vej</translation>
    </message>
    <message>
        <location filename="../designhandler.cpp" line="99"/>
        <source> for maximal absolute branch lengths distribution</source>
        <translation> za porazdelitev največjih absolutnih dolžin vej</translation>
    </message>
    <message>
        <location filename="../designhandler.cpp" line="105"/>
        <source> for branch lengths scaling distribution</source>
        <translation> za porazdelitev skaliranja dolžin vej</translation>
    </message>
    <message>
        <location filename="../designhandler.cpp" line="111"/>
        <source> for gravimorphism impact distribution</source>
        <translation> za porazdelitev vpliva gravimorfizma</translation>
    </message>
</context>
<context>
    <name>gui::actionhandling::FileHandler</name>
    <message>
        <location filename="../filehandler.cpp" line="29"/>
        <source>Tree version 3.x parameters (*.tree.xml)</source>
        <translation>Parametri drevesa različice 3.x (*.tree.xml)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="31"/>
        <source>Images (*.png *.xpm *.jpg *.bmp)</source>
        <translation>Slike (*.png *.xpm *.jpg *.bmp)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="33"/>
        <source>Simulation files (*.sim)</source>
        <translation>Datoteke simulacij (*.sim)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="35"/>
        <source>Choose a file to open</source>
        <translation>Izberite datoteko za odpiranje</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="36"/>
        <source>Choose a filename to save under</source>
        <translation>Izberite ime datoteke za shranjevanje</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="38"/>
        <source>Choose a filename to export under</source>
        <translation>Izberite ime datoteke za izvoz</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="101"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="110"/>
        <source>First run simulation please.</source>
        <translation>Najprej zaženite simulacijo.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="123"/>
        <location filename="../filehandler.cpp" line="133"/>
        <location filename="../filehandler.cpp" line="188"/>
        <source>Could not open file.</source>
        <translation>Datoteke ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="138"/>
        <source>Choose a file to import</source>
        <translation>Izberite datoteko za uvoz</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="139"/>
        <source>Tree version 2.x parameters (*.tree)</source>
        <translation>Parametri drevesa različice 2.x (*.tree)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="142"/>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="142"/>
        <source>Not yet implemented.</source>
        <translation>Še ni izdelano.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="168"/>
        <source>DEM model (*.dmr)</source>
        <translation>Digitalni model reliefa (*.dmr)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="184"/>
        <source>Choose a simulation file to open</source>
        <translation>Izberite datoteko simulacije za odpiranje</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="199"/>
        <location filename="../filehandler.cpp" line="219"/>
        <location filename="../filehandler.cpp" line="233"/>
        <location filename="../filehandler.cpp" line="281"/>
        <source>Could not save file.</source>
        <translation>Datoteke ni bilo mogoče shraniti.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="238"/>
        <source>Tree geometry vertices (*.crs)</source>
        <translation>Oglišča geometrije drevesa (*.crs)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="273"/>
        <source>Latex files (*.tex)</source>
        <translation>Datoteke LaTeX (*.tex)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="352"/>
        <source>, is determined for all orders</source>
        <translation>, se določi za vse rede</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="342"/>
        <location filename="../filehandler.cpp" line="371"/>
        <source> and </source>
        <translation> in </translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="360"/>
        <source>To model the tree we have chosen following scalar parameters: </source>
        <translation>Za modeliranje drevesa smo izbrali naslednje skalarne parametre: </translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="374"/>
        <source>Branch distribution</source>
        <translation>Porazdelitev vej</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="374"/>
        <source>is determined for all orders</source>
        <translation>se določi za vse rede</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="376"/>
        <source>where</source>
        <translation>kjer</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="376"/>
        <source>are nonnegative whole numbers),</source>
        <translation>sta nenegativni celi števili),</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="378"/>
        <source>with equation \ref{eqn:porazdelitevZilGW}. Values</source>
        <translation>z enačbo \ref{eqn:porazdelitevZilGW}. Vrednosti</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="380"/>
        <source>are calculated from both graphs, that are given with polylines</source>
        <translation>izračunamo iz obeh grafov, podanih z lomljenkama</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="384"/>
        <source>Branching angle between dividing subbranches,</source>
        <translation>Kot vejitve med podvejama, ki se ločita,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="385"/>
        <source>using equation \ref{eqn:kotVejitveGW}. Needed parameters</source>
        <translation>z enačbo \ref{eqn:kotVejitveGW}. Potrebna parametra</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="387"/>
        <source>in mentioned equation</source>
        <translation>v omenjeni enačbi</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="388"/>
        <source>are defined using two graphs,</source>
        <translation>sta določena z dvema grafoma,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="389"/>
        <source>given as polylines</source>
        <translation>podanima kot lomljenki</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="393"/>
        <source>Minimum relative branch length,</source>
        <translation>Najmanjša relativna dolžina veje,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="394"/>
        <source> using equation \ref{eqn:minCharacteristicLengthGW}, substituting</source>
        <translation> z enačbo \ref{eqn:minCharacteristicLengthGW}, kamor vstavimo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="398"/>
        <source>Maximum relative branch length,</source>
        <translation>Največja relativna dolžina veje,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="399"/>
        <source>using equation \ref{eqn:maxCharacteristicLengthGW}, substituting</source>
        <translation>z enačbo \ref{eqn:maxCharacteristicLengthGW}, kamor vstavimo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="403"/>
        <source>Branch length scaling factor,</source>
        <translation>Faktor skaliranja dolžine vej,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="404"/>
        <source>using equation \ref{eqn:lengthScalingGW}, substituting</source>
        <translation>z enačbo \ref{eqn:lengthScalingGW}, kamor vstavimo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="408"/>
        <source>Gravimorphism impact,</source>
        <translation>Vpliv gravimorfizma,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="409"/>
        <source>using equation \ref{eqn:gravimorphismGW}, substituting</source>
        <translation>z enačbo \ref{eqn:gravimorphismGW}, kamor vstavimo</translation>
    </message>
</context>
</TS>
