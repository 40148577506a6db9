<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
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
        <translation>&amp;Poženi simulacijo</translation>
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
        <translation>&amp;Odpri parametre drevesa</translation>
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
        <translation>Način &amp;animacije (izvoz zaporedja)</translation>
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
        <translation>&amp;Izriši žični model</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="369"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="377"/>
        <source>&amp;High quality tree rendering (more polygons)</source>
        <translation>&amp;Kakovosten izris drevesa (več poligonov)</translation>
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
        <translation>Preklopi na naslednjo shranjeno kamero (način ekosistema)</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="433"/>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="438"/>
        <source>Select &amp;next tree parameters (tree edit mode)</source>
        <translation>Izberi &amp;naslednje parametre drevesa (urejanje drevesa)</translation>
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
        <translation>Oblikuj porazdelitev &amp;vlaken</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="593"/>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="602"/>
        <source>Design &amp;branching angles</source>
        <translation>Oblikuj &amp;kote razvejitve</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="605"/>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="610"/>
        <source>Design branch absolute minimal &amp;length</source>
        <translation>Oblikuj absolutno najmanjšo &amp;dolžino vej</translation>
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
        <translation>Izračunaj &amp;več korakov simulacije na izrisano sličico</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="846"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../mainwindow.ui" line="851"/>
        <source>Compute &amp;less simulation steps per one rendered frame</source>
        <translation>Izračunaj &amp;manj korakov simulacije na izrisano sličico</translation>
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
        <translation>Oblikuj absolutno največjo dolžino vej</translation>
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
        <translation>Naloži model terena DEM</translation>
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
        <location filename="../../ecosystem/simulation/data/heighmapfactory.cpp" line="82"/>
        <source>Error reading DEM terrain file.</source>
        <translation>Napaka pri branju datoteke z digitalnim modelom reliefa.</translation>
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
        <location filename="../mainwindow.cpp" line="133"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="133"/>
        <source>First run simulation please.</source>
        <translation>Najprej zaženite simulacijo.</translation>
    </message>
</context>
<context>
    <name>gui::OglWidget</name>
    <message>
        <location filename="../oglwidget.cpp" line="114"/>
        <location filename="../oglwidget.cpp" line="127"/>
        <source>OpenGL Extensions</source>
        <translation>Razširitve OpenGL</translation>
    </message>
    <message>
        <location filename="../oglwidget.cpp" line="115"/>
        <source>Could not query for supported OpenGL extensions, extensions will not be supported.</source>
        <translation>Podprtih razširitev OpenGL ni bilo mogoče poizvedeti, razširitve ne bodo podprte.</translation>
    </message>
    <message>
        <location filename="../oglwidget.cpp" line="128"/>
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
    <name>gui::actionhandling::FileHandler</name>
    <message>
        <location filename="../filehandler.cpp" line="28"/>
        <source>Tree version 3.x parameters (*.tree.xml)</source>
        <translation>Parametri dreves različice 3.x (*.tree.xml)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="30"/>
        <source>Images (*.png *.xpm *.jpg *.bmp)</source>
        <translation>Slike (*.png *.xpm *.jpg *.bmp)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="32"/>
        <source>Simulation files (*.sim)</source>
        <translation>Datoteke simulacij (*.sim)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="34"/>
        <source>Choose a file to open</source>
        <translation>Izberite datoteko za odpiranje</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="35"/>
        <source>Choose a filename to save under</source>
        <translation>Izberite ime datoteke za shranjevanje</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="37"/>
        <source>Choose a filename to export under</source>
        <translation>Izberite ime datoteke za izvoz</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="106"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="115"/>
        <source>First run simulation please.</source>
        <translation>Najprej zaženite simulacijo.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="128"/>
        <location filename="../filehandler.cpp" line="138"/>
        <location filename="../filehandler.cpp" line="193"/>
        <source>Could not open file.</source>
        <translation>Datoteke ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="143"/>
        <source>Choose a file to import</source>
        <translation>Izberite datoteko za uvoz</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="144"/>
        <source>Tree version 2.x parameters (*.tree)</source>
        <translation>Parametri dreves različice 2.x (*.tree)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="147"/>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="147"/>
        <source>Not yet implemented.</source>
        <translation>Še ni izdelano.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="173"/>
        <source>DEM model (*.dmr)</source>
        <translation>Model DEM (*.dmr)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="189"/>
        <source>Choose a simulation file to open</source>
        <translation>Izberite datoteko simulacije za odpiranje</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="204"/>
        <location filename="../filehandler.cpp" line="224"/>
        <location filename="../filehandler.cpp" line="238"/>
        <location filename="../filehandler.cpp" line="283"/>
        <location filename="../filehandler.cpp" line="291"/>
        <location filename="../filehandler.cpp" line="295"/>
        <source>Could not save file.</source>
        <translation>Datoteke ni bilo mogoče shraniti.</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="243"/>
        <source>Tree geometry vertices (*.crs)</source>
        <translation>Oglišča geometrije drevesa (*.crs)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="278"/>
        <source>Latex files (*.tex)</source>
        <translation>Datoteke LaTeX (*.tex)</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="366"/>
        <source>, is determined for all orders</source>
        <translation>, se določi za vse rede</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="356"/>
        <location filename="../filehandler.cpp" line="385"/>
        <source> and </source>
        <translation> in </translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="374"/>
        <source>To model the tree we have chosen following scalar parameters: </source>
        <translation>Za modeliranje drevesa smo izbrali naslednje skalarne parametre: </translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="388"/>
        <source>Branch distribution</source>
        <translation>Porazdelitev vej</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="388"/>
        <source>is determined for all orders</source>
        <translation>se določi za vse rede</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="390"/>
        <source>where</source>
        <translation>kjer</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="390"/>
        <source>are nonnegative whole numbers),</source>
        <translation>sta nenegativni celi števili),</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="392"/>
        <source>with equation \ref{eqn:porazdelitevZilGW}. Values</source>
        <translation>z enačbo \ref{eqn:porazdelitevZilGW}. Vrednosti</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="394"/>
        <source>are calculated from both graphs, that are given with polylines</source>
        <translation>izračunamo iz obeh grafov, podanih z lomljenkama</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="398"/>
        <source>Branching angle between dividing subbranches,</source>
        <translation>Kot vejitve med podvejama, ki se ločita,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="399"/>
        <source>using equation \ref{eqn:kotVejitveGW}. Needed parameters</source>
        <translation>z enačbo \ref{eqn:kotVejitveGW}. Potrebna parametra</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="401"/>
        <source>in mentioned equation</source>
        <translation>v omenjeni enačbi</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="402"/>
        <source>are defined using two graphs,</source>
        <translation>sta določena z dvema grafoma,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="403"/>
        <source>given as polylines</source>
        <translation>podanima kot lomljenki</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="407"/>
        <source>Minimum relative branch length,</source>
        <translation>Najmanjša relativna dolžina veje,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="408"/>
        <source> using equation \ref{eqn:minCharacteristicLengthGW}, substituting</source>
        <translation> z enačbo \ref{eqn:minCharacteristicLengthGW}, kamor vstavimo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="412"/>
        <source>Maximum relative branch length,</source>
        <translation>Največja relativna dolžina veje,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="413"/>
        <source>using equation \ref{eqn:maxCharacteristicLengthGW}, substituting</source>
        <translation>z enačbo \ref{eqn:maxCharacteristicLengthGW}, kamor vstavimo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="417"/>
        <source>Branch length scaling factor,</source>
        <translation>Faktor skaliranja dolžine vej,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="418"/>
        <source>using equation \ref{eqn:lengthScalingGW}, substituting</source>
        <translation>z enačbo \ref{eqn:lengthScalingGW}, kamor vstavimo</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="422"/>
        <source>Gravimorphism impact,</source>
        <translation>Vpliv gravimorfizma,</translation>
    </message>
    <message>
        <location filename="../filehandler.cpp" line="423"/>
        <source>using equation \ref{eqn:gravimorphismGW}, substituting</source>
        <translation>z enačbo \ref{eqn:gravimorphismGW}, kamor vstavimo</translation>
    </message>
</context>
</TS>
