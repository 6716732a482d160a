/*
 * Supplies the ranking with its invented rivals, the countries they come from and their base
 * times. A rival's country code leads to the CountryList entry with the same code, but the German
 * rivals carry "de " with a trailing space, so an untrimmed comparison with "de" fails for all
 * eleven of them. The texts are views of string literals and stay valid for the whole run. Many
 * names are not plain ASCII, so size() counts bytes rather than letters. The array sizes are fixed
 * in the header: a surplus row does not compile, while a lacking one silently leaves an entry with
 * empty texts.
 */
#include "tables/GameData.h"

namespace stillpoint {

// clang-format off
const std::array<Competitor, 146> GameData::PlayerNames = {{
    {"br", "Joãozinho"}, {"br", "Pipoca_77"}, {"br", "BiaRelâmpago"}, {"br", "Zé da Corda"},
    {"br", "Caju"}, {"br", "LucasTrovão"}, {"br", "Mari_Sol"}, {"br", "Tatu Bola"},
    {"br", "Gui2009"}, {"br", "Dona Fifi"}, {"br", "SaciVeloz"}, {"br", "Rafa_BH"},
    {"br", "Paçoca"}, {"br", "NandaFlor"},

    {"ca", "MapleMoose"}, {"ca", "Toque_Tom"}, {"ca", "SnowyOwl88"}, {"ca", "Loonie"},
    {"ca", "PoutinePete"}, {"ca", "Émilie_Qc"}, {"ca", "NorthStarNat"}, {"ca", "CanoeCarl"},
    {"ca", "ChinookJo"}, {"ca", "Beaver Tail"}, {"ca", "frostbyte_ab"}, {"ca", "YukonYara"},
    {"ca", "PuckDrop"}, {"ca", "Ti-Loup"}, {"ca", "PrairieFox"}, {"ca", "HarbourSeal"},

    {"de ", "Zahnrad"}, {"de ", "FlinkerFuchs"}, {"de ", "Lotte_93"}, {"de ", "Uhrmacher Udo"},
    {"de ", "Brezelkönig"}, {"de ", "NachtEule"}, {"de ", "Jörg_K"}, {"de ", "Kuckuck"},
    {"de ", "Blechbär"}, {"de ", "MiaMaus07"}, {"de ", "Zeitlupe"},

    {"es", "Relojero"}, {"es", "LaChispa"}, {"es", "Iñaki_22"}, {"es", "Churrito"},
    {"es", "Lucía Veloz"}, {"es", "TicTacPaco"},

    {"fr", "Rouage"}, {"fr", "PetitLoup"}, {"fr", "Chloé_B"}, {"fr", "Papy Ressort"},
    {"fr", "Éclair75"}, {"fr", "Minuit Pile"},

    {"gb", "TeaAndCogs"}, {"gb", "Crumpet"}, {"gb", "Sir Tickalot"}, {"gb", "PuddleJumper"},
    {"gb", "Alfie_09"}, {"gb", "WeeMorag"}, {"gb", "BiscuitTin"}, {"gb", "DrizzleDan"},
    {"gb", "Poppy M"}, {"gb", "HedgehogHal"}, {"gb", "QuietQueue"}, {"gb", "Rhys_Cymru"},
    {"gb", "Marmalade"}, {"gb", "OldBadger"}, {"gb", "LampLighter"},

    {"it", "Ingranaggio"}, {"it", "Nonna Pina"}, {"it", "Giò_Lampo"}, {"it", "Trottola"},
    {"it", "Fede98"}, {"it", "GattoNero"}, {"it", "Carillon"}, {"it", "Sandrino"},

    {"jp", "ぜんまい"}, {"jp", "からくり太郎"}, {"jp", "さくら餅"}, {"jp", "ネコパンチ"},
    {"jp", "時計屋さん"}, {"jp", "ゆっくり侍"}, {"jp", "はると"}, {"jp", "ブリキの月"},
    {"jp", "こはる日和"}, {"jp", "歯車くん"},

    {"kr", "태엽감기"}, {"kr", "느린총알"}, {"kr", "민준짱"}, {"kr", "달토끼"},
    {"kr", "시계탑"}, {"kr", "떡볶이왕"}, {"kr", "서연이"}, {"kr", "번개손"},
    {"kr", "장난감병정"}, {"kr", "호랑이형"}, {"kr", "구름빵"}, {"kr", "지후아빠"},
    {"kr", "톱니바퀴"}, {"kr", "새벽별"}, {"kr", "감자돌이"}, {"kr", "하늘소"},
    {"kr", "멈춘시간"},

    {"ru", "Шестерёнка"}, {"ru", "Ваня_77"}, {"ru", "ТихийХод"}, {"ru", "Лисичка"},
    {"ru", "Часовщик"}, {"ru", "Пружинка"}, {"ru", "Дед Егор"}, {"ru", "МашаМолния"},
    {"ru", "Ёжик"},

    {"us", "SlowPoke"}, {"us", "TinSoldier"}, {"us", "Maddie_K"}, {"us", "BigSkyBen"},
    {"us", "CornDog42"}, {"us", "DustyBoots"}, {"us", "PixelPeach"}, {"us", "JJ"},
    {"us", "NightOwlNed"}, {"us", "TacoTornado"}, {"us", "Sprocket"}, {"us", "LoneStarLiz"},
    {"us", "WindUpWill"}, {"us", "couch_captain"}, {"us", "BayouBlue"}, {"us", "RocketRosa"},
    {"us", "Mr Pancake"}, {"us", "ZigZagZoe"}, {"us", "OhioOtter"}, {"us", "TickTockTy"},
    {"us", "Grandma Jo"}, {"us", "NoScopeNora"}, {"us", "PretzelPat"}, {"us", "Dizzy_D"},
    {"us", "CactusKid"}, {"us", "MothLight"}, {"us", "SundaySam"}, {"us", "BrassKnuckle9"},
    {"us", "HazelNutt"}, {"us", "LakeEffect"}, {"us", "TurboTurtle"}, {"us", "xX_Cog_Xx"},
    {"us", "Waffles"}, {"us", "StandStillStan"},
}};
// clang-format on

const std::array<CountryEntry, 11> GameData::CountryList = {{
    {"br", "Brazil"},
    {"ca", "Canada"},
    {"de", "Germany"},
    {"es", "Spain"},
    {"fr", "France"},
    {"gb", "United Kingdom"},
    {"it", "Italy"},
    {"jp", "Japan"},
    {"kr", "Korea"},
    {"ru", "Russia"},
    {"us", "United States"},
}};

// The first value, 125153, is 2 minutes and 5.153 seconds, and the last, 45206, is 45.206 seconds.
// Keep the values falling when changing one, as the header promises that order. A new value needs
// a larger size in the header as well. If the size grows without a value, the array ends in a
// zero, which still looks correctly sorted but stands for a rival who survived no time at all.
const std::array<std::int64_t, 20> GameData::InitTimeList = {
    125153, 119295, 116525, 115107, 100375, 99368, 95212, 88739, 85456, 80950,
    75179,  65763,  60336,  59141,  57366,  55490, 54443, 50514, 49599, 45206,
};

} // namespace stillpoint
