<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="wander" tilewidth="8" tileheight="8" tilecount="268" columns="16">
 <image source="wander.png" width="128" height="136"/>
 <tile id="0" type="spawn">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="0"/>
   <property name="name" value="spawn"/>
  </properties>
  <animation>
   <frame tileid="0" duration="100"/>
   <frame tileid="256" duration="100"/>
   <frame tileid="257" duration="100"/>
   <frame tileid="258" duration="100"/>
  </animation>
 </tile>
 <tile id="1" type="exit">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="1"/>
   <property name="name" value="exit"/>
  </properties>
  <animation>
   <frame tileid="1" duration="100"/>
   <frame tileid="259" duration="100"/>
   <frame tileid="260" duration="100"/>
   <frame tileid="261" duration="100"/>
  </animation>
 </tile>
 <tile id="2" type="effect">
  <properties>
   <property name="kind" type="int" value="2"/>
   <property name="name" value="puff-left"/>
  </properties>
 </tile>
 <tile id="3" type="effect">
  <properties>
   <property name="kind" type="int" value="3"/>
   <property name="name" value="puff-right"/>
  </properties>
 </tile>
 <tile id="4" type="effect">
  <properties>
   <property name="kind" type="int" value="4"/>
   <property name="name" value="land-left"/>
  </properties>
 </tile>
 <tile id="5" type="effect">
  <properties>
   <property name="kind" type="int" value="5"/>
   <property name="name" value="land-right"/>
  </properties>
 </tile>
 <tile id="6" type="effect">
  <properties>
   <property name="kind" type="int" value="6"/>
   <property name="name" value="bump-left"/>
  </properties>
 </tile>
 <tile id="7" type="effect">
  <properties>
   <property name="kind" type="int" value="7"/>
   <property name="name" value="bump-right"/>
  </properties>
 </tile>
 <tile id="8" type="pickup">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="8"/>
   <property name="name" value="coin"/>
  </properties>
  <animation>
   <frame tileid="8" duration="100"/>
   <frame tileid="262" duration="100"/>
   <frame tileid="263" duration="100"/>
   <frame tileid="264" duration="100"/>
  </animation>
 </tile>
 <tile id="9" type="effect">
  <properties>
   <property name="kind" type="int" value="9"/>
   <property name="name" value="coin-sparkle"/>
  </properties>
 </tile>
 <tile id="10" type="pickup">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="10"/>
   <property name="name" value="life"/>
  </properties>
  <animation>
   <frame tileid="10" duration="100"/>
   <frame tileid="265" duration="100"/>
   <frame tileid="266" duration="100"/>
   <frame tileid="267" duration="100"/>
  </animation>
 </tile>
 <tile id="11" type="effect">
  <properties>
   <property name="kind" type="int" value="11"/>
   <property name="name" value="life-sparkle"/>
  </properties>
 </tile>
 <tile id="12" type="checkpoint">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="12"/>
   <property name="name" value="checkpoint"/>
  </properties>
 </tile>
 <tile id="13" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="13"/>
   <property name="name" value="spike-up"/>
   <property name="side" value="floor"/>
  </properties>
 </tile>
 <tile id="14" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="14"/>
   <property name="name" value="spike-up-2"/>
   <property name="side" value="floor"/>
  </properties>
 </tile>
 <tile id="15" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="15"/>
   <property name="name" value="spike-up-3"/>
   <property name="side" value="floor"/>
  </properties>
 </tile>
 <tile id="16" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="16"/>
   <property name="name" value="spike-up-4"/>
   <property name="side" value="floor"/>
  </properties>
 </tile>
 <tile id="17" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="17"/>
   <property name="name" value="spike-right"/>
   <property name="side" value="left"/>
  </properties>
 </tile>
 <tile id="18" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="18"/>
   <property name="name" value="spike-right-2"/>
   <property name="side" value="left"/>
  </properties>
 </tile>
 <tile id="19" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="19"/>
   <property name="name" value="spike-right-3"/>
   <property name="side" value="left"/>
  </properties>
 </tile>
 <tile id="20" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="20"/>
   <property name="name" value="spike-right-4"/>
   <property name="side" value="left"/>
  </properties>
 </tile>
 <tile id="21" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="21"/>
   <property name="name" value="spike-left"/>
   <property name="side" value="right"/>
  </properties>
 </tile>
 <tile id="22" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="22"/>
   <property name="name" value="spike-left-2"/>
   <property name="side" value="right"/>
  </properties>
 </tile>
 <tile id="23" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="23"/>
   <property name="name" value="spike-left-3"/>
   <property name="side" value="right"/>
  </properties>
 </tile>
 <tile id="24" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="24"/>
   <property name="name" value="spike-left-4"/>
   <property name="side" value="right"/>
  </properties>
 </tile>
 <tile id="25" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="25"/>
   <property name="name" value="spike-down"/>
   <property name="side" value="ceiling"/>
  </properties>
 </tile>
 <tile id="26" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="26"/>
   <property name="name" value="spike-down-2"/>
   <property name="side" value="ceiling"/>
  </properties>
 </tile>
 <tile id="27" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="27"/>
   <property name="name" value="spike-down-3"/>
   <property name="side" value="ceiling"/>
  </properties>
 </tile>
 <tile id="28" type="hazard">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="28"/>
   <property name="name" value="spike-down-4"/>
   <property name="side" value="ceiling"/>
  </properties>
 </tile>
 <tile id="29" type="switch">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="29"/>
   <property name="name" value="switch-floor"/>
   <property name="side" value="floor"/>
  </properties>
 </tile>
 <tile id="30" type="switch">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="30"/>
   <property name="name" value="switch-left-wall"/>
   <property name="side" value="left"/>
  </properties>
 </tile>
 <tile id="31" type="switch">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="31"/>
   <property name="name" value="switch-right-wall"/>
   <property name="side" value="right"/>
  </properties>
 </tile>
 <tile id="32" type="switch">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="32"/>
   <property name="name" value="switch-ceiling"/>
   <property name="side" value="ceiling"/>
  </properties>
 </tile>
 <tile id="33" type="switch">
  <properties>
   <property name="front-only" type="bool" value="true"/>
   <property name="kind" type="int" value="33"/>
   <property name="name" value="switch-block"/>
   <property name="side" value="any"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="34" type="layer-block">
  <properties>
   <property name="kind" type="int" value="34"/>
   <property name="name" value="layer-block-1"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="35" type="layer-block">
  <properties>
   <property name="kind" type="int" value="35"/>
   <property name="name" value="layer-block-2"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="36" type="layer-block">
  <properties>
   <property name="kind" type="int" value="36"/>
   <property name="name" value="layer-block-3"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="37" type="layer-block">
  <properties>
   <property name="kind" type="int" value="37"/>
   <property name="name" value="layer-block-4"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="38" type="layer-block">
  <properties>
   <property name="kind" type="int" value="38"/>
   <property name="name" value="layer-block-5"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="39" type="solid">
  <properties>
   <property name="kind" type="int" value="39"/>
   <property name="name" value="grass-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="40" type="solid">
  <properties>
   <property name="kind" type="int" value="40"/>
   <property name="name" value="grass-top"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="41" type="solid">
  <properties>
   <property name="kind" type="int" value="41"/>
   <property name="name" value="grass-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="42" type="solid">
  <properties>
   <property name="kind" type="int" value="42"/>
   <property name="name" value="grass-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="43" type="solid">
  <properties>
   <property name="kind" type="int" value="43"/>
   <property name="name" value="grass-fill"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="44" type="solid">
  <properties>
   <property name="kind" type="int" value="44"/>
   <property name="name" value="grass-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="45" type="solid">
  <properties>
   <property name="kind" type="int" value="45"/>
   <property name="name" value="grass-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="46" type="solid">
  <properties>
   <property name="kind" type="int" value="46"/>
   <property name="name" value="grass-bottom"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="47" type="solid">
  <properties>
   <property name="kind" type="int" value="47"/>
   <property name="name" value="grass-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="48" type="solid">
  <properties>
   <property name="kind" type="int" value="48"/>
   <property name="name" value="grass-inner-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="49" type="solid">
  <properties>
   <property name="kind" type="int" value="49"/>
   <property name="name" value="grass-inner-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="50" type="solid">
  <properties>
   <property name="kind" type="int" value="50"/>
   <property name="name" value="grass-inner-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="51" type="solid">
  <properties>
   <property name="kind" type="int" value="51"/>
   <property name="name" value="grass-inner-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="52" type="solid">
  <properties>
   <property name="kind" type="int" value="52"/>
   <property name="name" value="grass-fill-variant"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="53" type="solid">
  <properties>
   <property name="kind" type="int" value="53"/>
   <property name="name" value="grass-single"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="54" type="solid">
  <properties>
   <property name="kind" type="int" value="54"/>
   <property name="name" value="stone-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="55" type="solid">
  <properties>
   <property name="kind" type="int" value="55"/>
   <property name="name" value="stone-top"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="56" type="solid">
  <properties>
   <property name="kind" type="int" value="56"/>
   <property name="name" value="stone-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="57" type="solid">
  <properties>
   <property name="kind" type="int" value="57"/>
   <property name="name" value="stone-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="58" type="solid">
  <properties>
   <property name="kind" type="int" value="58"/>
   <property name="name" value="stone-fill"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="59" type="solid">
  <properties>
   <property name="kind" type="int" value="59"/>
   <property name="name" value="stone-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="60" type="solid">
  <properties>
   <property name="kind" type="int" value="60"/>
   <property name="name" value="stone-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="61" type="solid">
  <properties>
   <property name="kind" type="int" value="61"/>
   <property name="name" value="stone-bottom"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="62" type="solid">
  <properties>
   <property name="kind" type="int" value="62"/>
   <property name="name" value="stone-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="63" type="solid">
  <properties>
   <property name="kind" type="int" value="63"/>
   <property name="name" value="stone-inner-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="64" type="solid">
  <properties>
   <property name="kind" type="int" value="64"/>
   <property name="name" value="stone-inner-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="65" type="solid">
  <properties>
   <property name="kind" type="int" value="65"/>
   <property name="name" value="stone-inner-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="66" type="solid">
  <properties>
   <property name="kind" type="int" value="66"/>
   <property name="name" value="stone-inner-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="67" type="solid">
  <properties>
   <property name="kind" type="int" value="67"/>
   <property name="name" value="stone-fill-variant"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="68" type="solid">
  <properties>
   <property name="kind" type="int" value="68"/>
   <property name="name" value="stone-single"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="69" type="solid">
  <properties>
   <property name="kind" type="int" value="69"/>
   <property name="name" value="brick-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="70" type="solid">
  <properties>
   <property name="kind" type="int" value="70"/>
   <property name="name" value="brick-top"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="71" type="solid">
  <properties>
   <property name="kind" type="int" value="71"/>
   <property name="name" value="brick-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="72" type="solid">
  <properties>
   <property name="kind" type="int" value="72"/>
   <property name="name" value="brick-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="73" type="solid">
  <properties>
   <property name="kind" type="int" value="73"/>
   <property name="name" value="brick-fill"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="74" type="solid">
  <properties>
   <property name="kind" type="int" value="74"/>
   <property name="name" value="brick-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="75" type="solid">
  <properties>
   <property name="kind" type="int" value="75"/>
   <property name="name" value="brick-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="76" type="solid">
  <properties>
   <property name="kind" type="int" value="76"/>
   <property name="name" value="brick-bottom"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="77" type="solid">
  <properties>
   <property name="kind" type="int" value="77"/>
   <property name="name" value="brick-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="78" type="solid">
  <properties>
   <property name="kind" type="int" value="78"/>
   <property name="name" value="brick-inner-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="79" type="solid">
  <properties>
   <property name="kind" type="int" value="79"/>
   <property name="name" value="brick-inner-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="80" type="solid">
  <properties>
   <property name="kind" type="int" value="80"/>
   <property name="name" value="brick-inner-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="81" type="solid">
  <properties>
   <property name="kind" type="int" value="81"/>
   <property name="name" value="brick-inner-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="82" type="solid">
  <properties>
   <property name="kind" type="int" value="82"/>
   <property name="name" value="brick-fill-variant"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="83" type="solid">
  <properties>
   <property name="kind" type="int" value="83"/>
   <property name="name" value="brick-single"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="84" type="solid">
  <properties>
   <property name="kind" type="int" value="84"/>
   <property name="name" value="metal-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="85" type="solid">
  <properties>
   <property name="kind" type="int" value="85"/>
   <property name="name" value="metal-top"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="86" type="solid">
  <properties>
   <property name="kind" type="int" value="86"/>
   <property name="name" value="metal-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="87" type="solid">
  <properties>
   <property name="kind" type="int" value="87"/>
   <property name="name" value="metal-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="88" type="solid">
  <properties>
   <property name="kind" type="int" value="88"/>
   <property name="name" value="metal-fill"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="89" type="solid">
  <properties>
   <property name="kind" type="int" value="89"/>
   <property name="name" value="metal-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="90" type="solid">
  <properties>
   <property name="kind" type="int" value="90"/>
   <property name="name" value="metal-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="91" type="solid">
  <properties>
   <property name="kind" type="int" value="91"/>
   <property name="name" value="metal-bottom"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="92" type="solid">
  <properties>
   <property name="kind" type="int" value="92"/>
   <property name="name" value="metal-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="93" type="solid">
  <properties>
   <property name="kind" type="int" value="93"/>
   <property name="name" value="metal-inner-top-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="94" type="solid">
  <properties>
   <property name="kind" type="int" value="94"/>
   <property name="name" value="metal-inner-top-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="95" type="solid">
  <properties>
   <property name="kind" type="int" value="95"/>
   <property name="name" value="metal-inner-bottom-left"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="96" type="solid">
  <properties>
   <property name="kind" type="int" value="96"/>
   <property name="name" value="metal-inner-bottom-right"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="97" type="solid">
  <properties>
   <property name="kind" type="int" value="97"/>
   <property name="name" value="metal-fill-variant"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="98" type="solid">
  <properties>
   <property name="kind" type="int" value="98"/>
   <property name="name" value="metal-single"/>
   <property name="solid" type="bool" value="true"/>
  </properties>
 </tile>
 <tile id="99" type="air">
  <properties>
   <property name="kind" type="int" value="99"/>
   <property name="name" value="air"/>
  </properties>
 </tile>
 <tile id="100" type="decoration">
  <properties>
   <property name="kind" type="int" value="100"/>
   <property name="name" value="grass-tuft"/>
  </properties>
 </tile>
 <tile id="101" type="decoration">
  <properties>
   <property name="kind" type="int" value="101"/>
   <property name="name" value="flowers"/>
  </properties>
 </tile>
 <tile id="102" type="decoration">
  <properties>
   <property name="kind" type="int" value="102"/>
   <property name="name" value="mushroom"/>
  </properties>
 </tile>
 <tile id="103" type="decoration">
  <properties>
   <property name="kind" type="int" value="103"/>
   <property name="name" value="pebbles"/>
  </properties>
 </tile>
 <tile id="104" type="decoration">
  <properties>
   <property name="kind" type="int" value="104"/>
   <property name="name" value="sign-spin"/>
  </properties>
 </tile>
 <tile id="105" type="decoration">
  <properties>
   <property name="kind" type="int" value="105"/>
   <property name="name" value="sign-down"/>
  </properties>
 </tile>
 <tile id="106" type="decoration">
  <properties>
   <property name="kind" type="int" value="106"/>
   <property name="name" value="vine"/>
  </properties>
 </tile>
 <tile id="107" type="decoration">
  <properties>
   <property name="kind" type="int" value="107"/>
   <property name="name" value="chain"/>
  </properties>
 </tile>
 <tile id="108" type="decoration">
  <properties>
   <property name="kind" type="int" value="108"/>
   <property name="name" value="torch"/>
  </properties>
 </tile>
 <tile id="109" type="decoration">
  <properties>
   <property name="kind" type="int" value="109"/>
   <property name="name" value="window"/>
  </properties>
 </tile>
 <tile id="110" type="decoration">
  <properties>
   <property name="kind" type="int" value="110"/>
   <property name="name" value="star"/>
  </properties>
 </tile>
 <tile id="111" type="decoration">
  <properties>
   <property name="kind" type="int" value="111"/>
   <property name="name" value="cloud-left"/>
  </properties>
 </tile>
 <tile id="112" type="decoration">
  <properties>
   <property name="kind" type="int" value="112"/>
   <property name="name" value="cloud-right"/>
  </properties>
 </tile>
 <tile id="113" type="decoration">
  <properties>
   <property name="kind" type="int" value="113"/>
   <property name="name" value="backdrop-brick"/>
  </properties>
 </tile>
 <tile id="114" type="decoration">
  <properties>
   <property name="kind" type="int" value="114"/>
   <property name="name" value="backdrop-rock"/>
  </properties>
 </tile>
 <tile id="115" type="unused">
  <properties>
   <property name="kind" type="int" value="115"/>
   <property name="name" value="115"/>
  </properties>
 </tile>
 <tile id="116" type="unused">
  <properties>
   <property name="kind" type="int" value="116"/>
   <property name="name" value="116"/>
  </properties>
 </tile>
 <tile id="117" type="unused">
  <properties>
   <property name="kind" type="int" value="117"/>
   <property name="name" value="117"/>
  </properties>
 </tile>
 <tile id="118" type="unused">
  <properties>
   <property name="kind" type="int" value="118"/>
   <property name="name" value="118"/>
  </properties>
 </tile>
 <tile id="119" type="unused">
  <properties>
   <property name="kind" type="int" value="119"/>
   <property name="name" value="119"/>
  </properties>
 </tile>
 <tile id="120" type="unused">
  <properties>
   <property name="kind" type="int" value="120"/>
   <property name="name" value="120"/>
  </properties>
 </tile>
 <tile id="121" type="unused">
  <properties>
   <property name="kind" type="int" value="121"/>
   <property name="name" value="121"/>
  </properties>
 </tile>
 <tile id="122" type="unused">
  <properties>
   <property name="kind" type="int" value="122"/>
   <property name="name" value="122"/>
  </properties>
 </tile>
 <tile id="123" type="unused">
  <properties>
   <property name="kind" type="int" value="123"/>
   <property name="name" value="123"/>
  </properties>
 </tile>
 <tile id="124" type="unused">
  <properties>
   <property name="kind" type="int" value="124"/>
   <property name="name" value="124"/>
  </properties>
 </tile>
 <tile id="125" type="unused">
  <properties>
   <property name="kind" type="int" value="125"/>
   <property name="name" value="125"/>
  </properties>
 </tile>
 <tile id="126" type="unused">
  <properties>
   <property name="kind" type="int" value="126"/>
   <property name="name" value="126"/>
  </properties>
 </tile>
 <tile id="127" type="unused">
  <properties>
   <property name="kind" type="int" value="127"/>
   <property name="name" value="127"/>
  </properties>
 </tile>
 <tile id="128" type="unused">
  <properties>
   <property name="kind" type="int" value="128"/>
   <property name="name" value="128"/>
  </properties>
 </tile>
 <tile id="129" type="unused">
  <properties>
   <property name="kind" type="int" value="129"/>
   <property name="name" value="129"/>
  </properties>
 </tile>
 <tile id="130" type="unused">
  <properties>
   <property name="kind" type="int" value="130"/>
   <property name="name" value="130"/>
  </properties>
 </tile>
 <tile id="131" type="unused">
  <properties>
   <property name="kind" type="int" value="131"/>
   <property name="name" value="131"/>
  </properties>
 </tile>
 <tile id="132" type="unused">
  <properties>
   <property name="kind" type="int" value="132"/>
   <property name="name" value="132"/>
  </properties>
 </tile>
 <tile id="133" type="unused">
  <properties>
   <property name="kind" type="int" value="133"/>
   <property name="name" value="133"/>
  </properties>
 </tile>
 <tile id="134" type="unused">
  <properties>
   <property name="kind" type="int" value="134"/>
   <property name="name" value="134"/>
  </properties>
 </tile>
 <tile id="135" type="unused">
  <properties>
   <property name="kind" type="int" value="135"/>
   <property name="name" value="135"/>
  </properties>
 </tile>
 <tile id="136" type="unused">
  <properties>
   <property name="kind" type="int" value="136"/>
   <property name="name" value="136"/>
  </properties>
 </tile>
 <tile id="137" type="unused">
  <properties>
   <property name="kind" type="int" value="137"/>
   <property name="name" value="137"/>
  </properties>
 </tile>
 <tile id="138" type="unused">
  <properties>
   <property name="kind" type="int" value="138"/>
   <property name="name" value="138"/>
  </properties>
 </tile>
 <tile id="139" type="unused">
  <properties>
   <property name="kind" type="int" value="139"/>
   <property name="name" value="139"/>
  </properties>
 </tile>
 <tile id="140" type="unused">
  <properties>
   <property name="kind" type="int" value="140"/>
   <property name="name" value="140"/>
  </properties>
 </tile>
 <tile id="141" type="unused">
  <properties>
   <property name="kind" type="int" value="141"/>
   <property name="name" value="141"/>
  </properties>
 </tile>
 <tile id="142" type="unused">
  <properties>
   <property name="kind" type="int" value="142"/>
   <property name="name" value="142"/>
  </properties>
 </tile>
 <tile id="143" type="unused">
  <properties>
   <property name="kind" type="int" value="143"/>
   <property name="name" value="143"/>
  </properties>
 </tile>
 <tile id="144" type="unused">
  <properties>
   <property name="kind" type="int" value="144"/>
   <property name="name" value="144"/>
  </properties>
 </tile>
 <tile id="145" type="unused">
  <properties>
   <property name="kind" type="int" value="145"/>
   <property name="name" value="145"/>
  </properties>
 </tile>
 <tile id="146" type="unused">
  <properties>
   <property name="kind" type="int" value="146"/>
   <property name="name" value="146"/>
  </properties>
 </tile>
 <tile id="147" type="unused">
  <properties>
   <property name="kind" type="int" value="147"/>
   <property name="name" value="147"/>
  </properties>
 </tile>
 <tile id="148" type="unused">
  <properties>
   <property name="kind" type="int" value="148"/>
   <property name="name" value="148"/>
  </properties>
 </tile>
 <tile id="149" type="unused">
  <properties>
   <property name="kind" type="int" value="149"/>
   <property name="name" value="149"/>
  </properties>
 </tile>
 <tile id="150" type="unused">
  <properties>
   <property name="kind" type="int" value="150"/>
   <property name="name" value="150"/>
  </properties>
 </tile>
 <tile id="151" type="unused">
  <properties>
   <property name="kind" type="int" value="151"/>
   <property name="name" value="151"/>
  </properties>
 </tile>
 <tile id="152" type="unused">
  <properties>
   <property name="kind" type="int" value="152"/>
   <property name="name" value="152"/>
  </properties>
 </tile>
 <tile id="153" type="unused">
  <properties>
   <property name="kind" type="int" value="153"/>
   <property name="name" value="153"/>
  </properties>
 </tile>
 <tile id="154" type="unused">
  <properties>
   <property name="kind" type="int" value="154"/>
   <property name="name" value="154"/>
  </properties>
 </tile>
 <tile id="155" type="unused">
  <properties>
   <property name="kind" type="int" value="155"/>
   <property name="name" value="155"/>
  </properties>
 </tile>
 <tile id="156" type="unused">
  <properties>
   <property name="kind" type="int" value="156"/>
   <property name="name" value="156"/>
  </properties>
 </tile>
 <tile id="157" type="unused">
  <properties>
   <property name="kind" type="int" value="157"/>
   <property name="name" value="157"/>
  </properties>
 </tile>
 <tile id="158" type="unused">
  <properties>
   <property name="kind" type="int" value="158"/>
   <property name="name" value="158"/>
  </properties>
 </tile>
 <tile id="159" type="unused">
  <properties>
   <property name="kind" type="int" value="159"/>
   <property name="name" value="159"/>
  </properties>
 </tile>
 <tile id="160" type="unused">
  <properties>
   <property name="kind" type="int" value="160"/>
   <property name="name" value="160"/>
  </properties>
 </tile>
 <tile id="161" type="unused">
  <properties>
   <property name="kind" type="int" value="161"/>
   <property name="name" value="161"/>
  </properties>
 </tile>
 <tile id="162" type="unused">
  <properties>
   <property name="kind" type="int" value="162"/>
   <property name="name" value="162"/>
  </properties>
 </tile>
 <tile id="163" type="unused">
  <properties>
   <property name="kind" type="int" value="163"/>
   <property name="name" value="163"/>
  </properties>
 </tile>
 <tile id="164" type="unused">
  <properties>
   <property name="kind" type="int" value="164"/>
   <property name="name" value="164"/>
  </properties>
 </tile>
 <tile id="165" type="unused">
  <properties>
   <property name="kind" type="int" value="165"/>
   <property name="name" value="165"/>
  </properties>
 </tile>
 <tile id="166" type="unused">
  <properties>
   <property name="kind" type="int" value="166"/>
   <property name="name" value="166"/>
  </properties>
 </tile>
 <tile id="167" type="unused">
  <properties>
   <property name="kind" type="int" value="167"/>
   <property name="name" value="167"/>
  </properties>
 </tile>
 <tile id="168" type="unused">
  <properties>
   <property name="kind" type="int" value="168"/>
   <property name="name" value="168"/>
  </properties>
 </tile>
 <tile id="169" type="unused">
  <properties>
   <property name="kind" type="int" value="169"/>
   <property name="name" value="169"/>
  </properties>
 </tile>
 <tile id="170" type="unused">
  <properties>
   <property name="kind" type="int" value="170"/>
   <property name="name" value="170"/>
  </properties>
 </tile>
 <tile id="171" type="unused">
  <properties>
   <property name="kind" type="int" value="171"/>
   <property name="name" value="171"/>
  </properties>
 </tile>
 <tile id="172" type="unused">
  <properties>
   <property name="kind" type="int" value="172"/>
   <property name="name" value="172"/>
  </properties>
 </tile>
 <tile id="173" type="unused">
  <properties>
   <property name="kind" type="int" value="173"/>
   <property name="name" value="173"/>
  </properties>
 </tile>
 <tile id="174" type="unused">
  <properties>
   <property name="kind" type="int" value="174"/>
   <property name="name" value="174"/>
  </properties>
 </tile>
 <tile id="175" type="unused">
  <properties>
   <property name="kind" type="int" value="175"/>
   <property name="name" value="175"/>
  </properties>
 </tile>
 <tile id="176" type="unused">
  <properties>
   <property name="kind" type="int" value="176"/>
   <property name="name" value="176"/>
  </properties>
 </tile>
 <tile id="177" type="unused">
  <properties>
   <property name="kind" type="int" value="177"/>
   <property name="name" value="177"/>
  </properties>
 </tile>
 <tile id="178" type="unused">
  <properties>
   <property name="kind" type="int" value="178"/>
   <property name="name" value="178"/>
  </properties>
 </tile>
 <tile id="179" type="unused">
  <properties>
   <property name="kind" type="int" value="179"/>
   <property name="name" value="179"/>
  </properties>
 </tile>
 <tile id="180" type="unused">
  <properties>
   <property name="kind" type="int" value="180"/>
   <property name="name" value="180"/>
  </properties>
 </tile>
 <tile id="181" type="unused">
  <properties>
   <property name="kind" type="int" value="181"/>
   <property name="name" value="181"/>
  </properties>
 </tile>
 <tile id="182" type="unused">
  <properties>
   <property name="kind" type="int" value="182"/>
   <property name="name" value="182"/>
  </properties>
 </tile>
 <tile id="183" type="unused">
  <properties>
   <property name="kind" type="int" value="183"/>
   <property name="name" value="183"/>
  </properties>
 </tile>
 <tile id="184" type="unused">
  <properties>
   <property name="kind" type="int" value="184"/>
   <property name="name" value="184"/>
  </properties>
 </tile>
 <tile id="185" type="unused">
  <properties>
   <property name="kind" type="int" value="185"/>
   <property name="name" value="185"/>
  </properties>
 </tile>
 <tile id="186" type="unused">
  <properties>
   <property name="kind" type="int" value="186"/>
   <property name="name" value="186"/>
  </properties>
 </tile>
 <tile id="187" type="unused">
  <properties>
   <property name="kind" type="int" value="187"/>
   <property name="name" value="187"/>
  </properties>
 </tile>
 <tile id="188" type="unused">
  <properties>
   <property name="kind" type="int" value="188"/>
   <property name="name" value="188"/>
  </properties>
 </tile>
 <tile id="189" type="unused">
  <properties>
   <property name="kind" type="int" value="189"/>
   <property name="name" value="189"/>
  </properties>
 </tile>
 <tile id="190" type="unused">
  <properties>
   <property name="kind" type="int" value="190"/>
   <property name="name" value="190"/>
  </properties>
 </tile>
 <tile id="191" type="unused">
  <properties>
   <property name="kind" type="int" value="191"/>
   <property name="name" value="191"/>
  </properties>
 </tile>
 <tile id="192" type="unused">
  <properties>
   <property name="kind" type="int" value="192"/>
   <property name="name" value="192"/>
  </properties>
 </tile>
 <tile id="193" type="unused">
  <properties>
   <property name="kind" type="int" value="193"/>
   <property name="name" value="193"/>
  </properties>
 </tile>
 <tile id="194" type="unused">
  <properties>
   <property name="kind" type="int" value="194"/>
   <property name="name" value="194"/>
  </properties>
 </tile>
 <tile id="195" type="unused">
  <properties>
   <property name="kind" type="int" value="195"/>
   <property name="name" value="195"/>
  </properties>
 </tile>
 <tile id="196" type="unused">
  <properties>
   <property name="kind" type="int" value="196"/>
   <property name="name" value="196"/>
  </properties>
 </tile>
 <tile id="197" type="unused">
  <properties>
   <property name="kind" type="int" value="197"/>
   <property name="name" value="197"/>
  </properties>
 </tile>
 <tile id="198" type="unused">
  <properties>
   <property name="kind" type="int" value="198"/>
   <property name="name" value="198"/>
  </properties>
 </tile>
 <tile id="199" type="unused">
  <properties>
   <property name="kind" type="int" value="199"/>
   <property name="name" value="199"/>
  </properties>
 </tile>
 <tile id="200" type="unused">
  <properties>
   <property name="kind" type="int" value="200"/>
   <property name="name" value="200"/>
  </properties>
 </tile>
 <tile id="201" type="unused">
  <properties>
   <property name="kind" type="int" value="201"/>
   <property name="name" value="201"/>
  </properties>
 </tile>
 <tile id="202" type="unused">
  <properties>
   <property name="kind" type="int" value="202"/>
   <property name="name" value="202"/>
  </properties>
 </tile>
 <tile id="203" type="unused">
  <properties>
   <property name="kind" type="int" value="203"/>
   <property name="name" value="203"/>
  </properties>
 </tile>
 <tile id="204" type="unused">
  <properties>
   <property name="kind" type="int" value="204"/>
   <property name="name" value="204"/>
  </properties>
 </tile>
 <tile id="205" type="unused">
  <properties>
   <property name="kind" type="int" value="205"/>
   <property name="name" value="205"/>
  </properties>
 </tile>
 <tile id="206" type="unused">
  <properties>
   <property name="kind" type="int" value="206"/>
   <property name="name" value="206"/>
  </properties>
 </tile>
 <tile id="207" type="unused">
  <properties>
   <property name="kind" type="int" value="207"/>
   <property name="name" value="207"/>
  </properties>
 </tile>
 <tile id="208" type="unused">
  <properties>
   <property name="kind" type="int" value="208"/>
   <property name="name" value="208"/>
  </properties>
 </tile>
 <tile id="209" type="unused">
  <properties>
   <property name="kind" type="int" value="209"/>
   <property name="name" value="209"/>
  </properties>
 </tile>
 <tile id="210" type="unused">
  <properties>
   <property name="kind" type="int" value="210"/>
   <property name="name" value="210"/>
  </properties>
 </tile>
 <tile id="211" type="unused">
  <properties>
   <property name="kind" type="int" value="211"/>
   <property name="name" value="211"/>
  </properties>
 </tile>
 <tile id="212" type="unused">
  <properties>
   <property name="kind" type="int" value="212"/>
   <property name="name" value="212"/>
  </properties>
 </tile>
 <tile id="213" type="unused">
  <properties>
   <property name="kind" type="int" value="213"/>
   <property name="name" value="213"/>
  </properties>
 </tile>
 <tile id="214" type="unused">
  <properties>
   <property name="kind" type="int" value="214"/>
   <property name="name" value="214"/>
  </properties>
 </tile>
 <tile id="215" type="unused">
  <properties>
   <property name="kind" type="int" value="215"/>
   <property name="name" value="215"/>
  </properties>
 </tile>
 <tile id="216" type="unused">
  <properties>
   <property name="kind" type="int" value="216"/>
   <property name="name" value="216"/>
  </properties>
 </tile>
 <tile id="217" type="unused">
  <properties>
   <property name="kind" type="int" value="217"/>
   <property name="name" value="217"/>
  </properties>
 </tile>
 <tile id="218" type="unused">
  <properties>
   <property name="kind" type="int" value="218"/>
   <property name="name" value="218"/>
  </properties>
 </tile>
 <tile id="219" type="unused">
  <properties>
   <property name="kind" type="int" value="219"/>
   <property name="name" value="219"/>
  </properties>
 </tile>
 <tile id="220" type="unused">
  <properties>
   <property name="kind" type="int" value="220"/>
   <property name="name" value="220"/>
  </properties>
 </tile>
 <tile id="221" type="unused">
  <properties>
   <property name="kind" type="int" value="221"/>
   <property name="name" value="221"/>
  </properties>
 </tile>
 <tile id="222" type="unused">
  <properties>
   <property name="kind" type="int" value="222"/>
   <property name="name" value="222"/>
  </properties>
 </tile>
 <tile id="223" type="unused">
  <properties>
   <property name="kind" type="int" value="223"/>
   <property name="name" value="223"/>
  </properties>
 </tile>
 <tile id="224" type="unused">
  <properties>
   <property name="kind" type="int" value="224"/>
   <property name="name" value="224"/>
  </properties>
 </tile>
 <tile id="225" type="unused">
  <properties>
   <property name="kind" type="int" value="225"/>
   <property name="name" value="225"/>
  </properties>
 </tile>
 <tile id="226" type="unused">
  <properties>
   <property name="kind" type="int" value="226"/>
   <property name="name" value="226"/>
  </properties>
 </tile>
 <tile id="227" type="unused">
  <properties>
   <property name="kind" type="int" value="227"/>
   <property name="name" value="227"/>
  </properties>
 </tile>
 <tile id="228" type="unused">
  <properties>
   <property name="kind" type="int" value="228"/>
   <property name="name" value="228"/>
  </properties>
 </tile>
 <tile id="229" type="unused">
  <properties>
   <property name="kind" type="int" value="229"/>
   <property name="name" value="229"/>
  </properties>
 </tile>
 <tile id="230" type="unused">
  <properties>
   <property name="kind" type="int" value="230"/>
   <property name="name" value="230"/>
  </properties>
 </tile>
 <tile id="231" type="unused">
  <properties>
   <property name="kind" type="int" value="231"/>
   <property name="name" value="231"/>
  </properties>
 </tile>
 <tile id="232" type="unused">
  <properties>
   <property name="kind" type="int" value="232"/>
   <property name="name" value="232"/>
  </properties>
 </tile>
 <tile id="233" type="unused">
  <properties>
   <property name="kind" type="int" value="233"/>
   <property name="name" value="233"/>
  </properties>
 </tile>
 <tile id="234" type="unused">
  <properties>
   <property name="kind" type="int" value="234"/>
   <property name="name" value="234"/>
  </properties>
 </tile>
 <tile id="235" type="unused">
  <properties>
   <property name="kind" type="int" value="235"/>
   <property name="name" value="235"/>
  </properties>
 </tile>
 <tile id="236" type="unused">
  <properties>
   <property name="kind" type="int" value="236"/>
   <property name="name" value="236"/>
  </properties>
 </tile>
 <tile id="237" type="unused">
  <properties>
   <property name="kind" type="int" value="237"/>
   <property name="name" value="237"/>
  </properties>
 </tile>
 <tile id="238" type="unused">
  <properties>
   <property name="kind" type="int" value="238"/>
   <property name="name" value="238"/>
  </properties>
 </tile>
 <tile id="239" type="unused">
  <properties>
   <property name="kind" type="int" value="239"/>
   <property name="name" value="239"/>
  </properties>
 </tile>
 <tile id="240" type="unused">
  <properties>
   <property name="kind" type="int" value="240"/>
   <property name="name" value="240"/>
  </properties>
 </tile>
 <tile id="241" type="unused">
  <properties>
   <property name="kind" type="int" value="241"/>
   <property name="name" value="241"/>
  </properties>
 </tile>
 <tile id="242" type="unused">
  <properties>
   <property name="kind" type="int" value="242"/>
   <property name="name" value="242"/>
  </properties>
 </tile>
 <tile id="243" type="unused">
  <properties>
   <property name="kind" type="int" value="243"/>
   <property name="name" value="243"/>
  </properties>
 </tile>
 <tile id="244" type="unused">
  <properties>
   <property name="kind" type="int" value="244"/>
   <property name="name" value="244"/>
  </properties>
 </tile>
 <tile id="245" type="unused">
  <properties>
   <property name="kind" type="int" value="245"/>
   <property name="name" value="245"/>
  </properties>
 </tile>
 <tile id="246" type="unused">
  <properties>
   <property name="kind" type="int" value="246"/>
   <property name="name" value="246"/>
  </properties>
 </tile>
 <tile id="247" type="unused">
  <properties>
   <property name="kind" type="int" value="247"/>
   <property name="name" value="247"/>
  </properties>
 </tile>
 <tile id="248" type="unused">
  <properties>
   <property name="kind" type="int" value="248"/>
   <property name="name" value="248"/>
  </properties>
 </tile>
 <tile id="249" type="unused">
  <properties>
   <property name="kind" type="int" value="249"/>
   <property name="name" value="249"/>
  </properties>
 </tile>
 <tile id="250" type="unused">
  <properties>
   <property name="kind" type="int" value="250"/>
   <property name="name" value="250"/>
  </properties>
 </tile>
 <tile id="251" type="unused">
  <properties>
   <property name="kind" type="int" value="251"/>
   <property name="name" value="251"/>
  </properties>
 </tile>
 <tile id="252" type="unused">
  <properties>
   <property name="kind" type="int" value="252"/>
   <property name="name" value="252"/>
  </properties>
 </tile>
 <tile id="253" type="unused">
  <properties>
   <property name="kind" type="int" value="253"/>
   <property name="name" value="253"/>
  </properties>
 </tile>
 <tile id="254" type="unused">
  <properties>
   <property name="kind" type="int" value="254"/>
   <property name="name" value="254"/>
  </properties>
 </tile>
 <tile id="255" type="unused">
  <properties>
   <property name="kind" type="int" value="255"/>
   <property name="name" value="255"/>
  </properties>
 </tile>
 <tile id="256" type="frame"/>
 <tile id="257" type="frame"/>
 <tile id="258" type="frame"/>
 <tile id="259" type="frame"/>
 <tile id="260" type="frame"/>
 <tile id="261" type="frame"/>
 <tile id="262" type="frame"/>
 <tile id="263" type="frame"/>
 <tile id="264" type="frame"/>
 <tile id="265" type="frame"/>
 <tile id="266" type="frame"/>
 <tile id="267" type="frame"/>
 <wangsets>
  <wangset name="grass" type="corner" tile="43">
   <wangcolor name="grass" color="#4c9a2a" tile="43" probability="1"/>
   <wangtile tileid="39" wangid="0,0,0,1,0,0,0,0"/>
   <wangtile tileid="40" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="41" wangid="0,0,0,0,0,1,0,0"/>
   <wangtile tileid="42" wangid="0,1,0,1,0,0,0,0"/>
   <wangtile tileid="43" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="44" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="45" wangid="0,1,0,0,0,0,0,0"/>
   <wangtile tileid="46" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="47" wangid="0,0,0,0,0,0,0,1"/>
   <wangtile tileid="48" wangid="0,1,0,1,0,1,0,0"/>
   <wangtile tileid="49" wangid="0,0,0,1,0,1,0,1"/>
   <wangtile tileid="50" wangid="0,1,0,1,0,0,0,1"/>
   <wangtile tileid="51" wangid="0,1,0,0,0,1,0,1"/>
  </wangset>
  <wangset name="stone" type="corner" tile="58">
   <wangcolor name="stone" color="#8a8a8a" tile="58" probability="1"/>
   <wangtile tileid="54" wangid="0,0,0,1,0,0,0,0"/>
   <wangtile tileid="55" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="56" wangid="0,0,0,0,0,1,0,0"/>
   <wangtile tileid="57" wangid="0,1,0,1,0,0,0,0"/>
   <wangtile tileid="58" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="59" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="60" wangid="0,1,0,0,0,0,0,0"/>
   <wangtile tileid="61" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="62" wangid="0,0,0,0,0,0,0,1"/>
   <wangtile tileid="63" wangid="0,1,0,1,0,1,0,0"/>
   <wangtile tileid="64" wangid="0,0,0,1,0,1,0,1"/>
   <wangtile tileid="65" wangid="0,1,0,1,0,0,0,1"/>
   <wangtile tileid="66" wangid="0,1,0,0,0,1,0,1"/>
  </wangset>
  <wangset name="brick" type="corner" tile="73">
   <wangcolor name="brick" color="#a0522d" tile="73" probability="1"/>
   <wangtile tileid="69" wangid="0,0,0,1,0,0,0,0"/>
   <wangtile tileid="70" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="71" wangid="0,0,0,0,0,1,0,0"/>
   <wangtile tileid="72" wangid="0,1,0,1,0,0,0,0"/>
   <wangtile tileid="73" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="74" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="75" wangid="0,1,0,0,0,0,0,0"/>
   <wangtile tileid="76" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="77" wangid="0,0,0,0,0,0,0,1"/>
   <wangtile tileid="78" wangid="0,1,0,1,0,1,0,0"/>
   <wangtile tileid="79" wangid="0,0,0,1,0,1,0,1"/>
   <wangtile tileid="80" wangid="0,1,0,1,0,0,0,1"/>
   <wangtile tileid="81" wangid="0,1,0,0,0,1,0,1"/>
  </wangset>
  <wangset name="metal" type="corner" tile="88">
   <wangcolor name="metal" color="#4a6a8a" tile="88" probability="1"/>
   <wangtile tileid="84" wangid="0,0,0,1,0,0,0,0"/>
   <wangtile tileid="85" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="86" wangid="0,0,0,0,0,1,0,0"/>
   <wangtile tileid="87" wangid="0,1,0,1,0,0,0,0"/>
   <wangtile tileid="88" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="89" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="90" wangid="0,1,0,0,0,0,0,0"/>
   <wangtile tileid="91" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="92" wangid="0,0,0,0,0,0,0,1"/>
   <wangtile tileid="93" wangid="0,1,0,1,0,1,0,0"/>
   <wangtile tileid="94" wangid="0,0,0,1,0,1,0,1"/>
   <wangtile tileid="95" wangid="0,1,0,1,0,0,0,1"/>
   <wangtile tileid="96" wangid="0,1,0,0,0,1,0,1"/>
  </wangset>
 </wangsets>
</tileset>
