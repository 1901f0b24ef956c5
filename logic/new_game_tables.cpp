/*
 * Holds the starting data that createNewGame lays over its defaults: open locations, each
 * minigame's open and playable flags, unplaced quest objects, item names, start flags, journal
 * page states, objective texts and inactive hotspots. Every id indexes an array directly, so it
 * must be below that array's size. Row order is free, except in kObjectiveTexts, where a row that
 * copies another objective's lines must follow it. kItemNames runs in four interleaved columns (0,
 * 24, 48, 72 on the first row). In kJournalPageStart only page 0 starts taken, with page number 0.
 */
#include "logic/new_game_tables.h"

// These 53 ids start with sceneOpen 1; every other location starts closed. The list includes 0,
// where a new game starts, and 36. The length is fixed at 53, so adding an id means changing the
// count. A list shorter than the count pads with 0, which only reopens location 0, already open.
const std::array<int32_t, 53> kOpenLocations = {
    0, 1, 2, 4, 5, 9, 10, 11, 12, 13, 16, 17, 18, 19, 21, 23, 26, 28, 29, 33,
    36, 38, 40, 42, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 58, 60, 61, 62, 63, 64,
    65, 66, 67, 69, 71, 72, 73, 74, 77, 78, 80, 82, 85,
};

// minigame id, sceneOpen, sceneMayBePlayed
const std::array<TMinigameStart, kNumberOfMinigames> kMinigameStart = {{
    {0, 0, 1},
    {1, 1, 0},
    {2, 1, 0},
    {3, 1, 0},
    {4, 1, 1},  // no minigame
    {5, 0, 1},
    {6, 1, 0},
    {7, 1, 0},
    {8, 1, 1},
    {9, 1, 1},
    {10, 1, 0},
    {11, 1, 0},
    {12, 1, 1},
    {13, 1, 0},
}};

// These 35 quest objects start with isAlive 0, and all others start at 1. The length is fixed, so
// a shorter initializer list would pad with 0 and also mark object 0 as not placed, although it is
// not in the list.
const std::array<int32_t, 35> kQuestObjectsNotPlaced = {
    4, 6, 7, 8, 12, 20, 23, 26, 28, 29, 32, 34, 35, 37, 38, 39, 40, 44,
    46, 47, 49, 51, 56, 57, 59, 60, 61, 62, 64, 67, 68, 69, 70, 73, 77,
};

// id, name (four columns, as the item list reads)
const std::array<TItemName, kNumberOfInventoryItems> kItemNames = {{
    {0, "Meißel"}, {24, "Trophäe"}, {48, "Rubin"}, {72, "Schwertgriff"},
    {1, "Stein"}, {25, "Trophäe"}, {49, "Hebel"}, {73, "Klinge"},
    {2, "Hammer"}, {26, "Pinzette"}, {50, "Taschentuch"}, {74, "Rose"},
    {3, "Seil"}, {27, "Klaviertaste"}, {51, "Kleiner Schlüssel"}, {75, "Saphir"},
    {4, "Zahnrad Küche"}, {28, "Klaviertaste"}, {52, "Fisch"}, {76, "Zündschnur"},
    {5, "Zahnrad Irrgarten"}, {29, "Klaviertaste"}, {53, "Eimer"}, {77, "Stab"},
    {6, "Zahnrad Esszimmer"}, {30, "Klaviertaste"}, {54, "Hüttenschlüssel"}, {78, "Dynamit"},
    {7, "Zahnrad Treibhaus"}, {31, "Stein"}, {55, "Saphir"}, {79, "Kreuz"},
    {8, "Metallring"}, {32, "Schachfigur"}, {56, "Angel"}, {80, "Magnet"},
    {9, "Seltsame Schriften"}, {33, "Kleiner Schlüssel"}, {57, "Gaslampe"}, {81, "Rosa Kristall"},
    {10, "Axt"}, {34, "Korkenzieher"}, {58, "Säge"}, {82, "Diamantring"},
    {11, "Messer"}, {35, "Brecheisen"}, {59, "Saphir"}, {83, "Runen"},
    {12, "Rostiger Schlüssel"}, {36, "Kapsel"}, {60, "Spachtel"}, {84, "Seepferdchen"},
    {13, "Zange"}, {37, "Ventilard"}, {61, "Ringgriff"}, {85, "Elektrolampe"},
    {14, "Sicherung"}, {38, "Blauer Kristall"}, {62, "Ringgriff"}, {86, "Elektrolampe"},
    {15, "Alte Zeitung"}, {39, "Kanister"}, {63, "Spitzhacke"}, {87, "Metall-Rad"},
    {16, "Goldschlüssel"}, {40, "Trichter"}, {64, "Streichhölzer"}, {88, "Fackel"},
    {17, "Wappenschild-Teil"}, {41, "Schlauch"}, {65, "Samen"}, {89, "Kolben"},
    {18, "Wappenschild-Teil"}, {42, "Kabel"}, {66, "Schwefel"}, {90, "Chemikalie"},
    {19, "Knopf"}, {43, "Klemme"}, {67, "Bretter"}, {91, "Chemikalie"},
    {20, "Bootstrophäe"}, {44, "Medaillon"}, {68, "Schere"}, {92, "Chemikalie"},
    {21, "Trophäe"}, {45, "Türgriff"}, {69, "Kleiner Schlüssel"}, {93, "Säure-Rezept"},
    {22, "Trophäe"}, {46, "Metallisches Teil"}, {70, "Eimer mit Wasser"}, {94, "Grüner Kristall"},
    {23, "Vinylplatte"}, {47, "Rubin"}, {71, "Kleiner Schlüssel"}, {95, "Säure"},
}};

// These are eight pairs of flag and start value: flag 9 starts at 3 and the other seven at 1.
// Flags not listed stay 0. A missing row would be padded as {0, 0} and only set flag 0 to its
// default of 0.
const std::array<TStartFlag, 8> kStartFlags = {{
    {9, 3}, {10, 1}, {63, 1}, {64, 1}, {65, 1}, {89, 1}, {90, 1}, {94, 1},
}};

// page id, taken, pageNumber, posX, posY, character
const std::array<TJournalPageStart, kNumberOfJournalPages> kJournalPageStart = {{
    {0, 1, 0, 697, 146, 0},
    {1, 0, -1, 677, 120, -1},
    {2, 0, -1, 660, 144, -1},
    {3, 0, -1, 689, 120, 0},
    {4, 0, -1, 664, 101, 2},
    {5, 0, -1, 664, 101, 2},
    {6, 0, -1, 698, 151, -1},
    {7, 0, -1, 648, 91, -1},
    {8, 0, -1, 656, 103, 2},
    {9, 0, -1, 647, 93, 2},
    {10, 0, -1, 686, 106, 2},
    {11, 0, -1, 668, 96, 2},
    {12, 0, -1, 656, 103, 2},
    {13, 0, -1, 686, 123, 3},
    {14, 0, -1, 686, 123, 3},
    {15, 0, -1, 699, 102, 0},
}};

// id, line count, objective whose lines come first, the further lines
const std::array<TObjectiveText, kNumberOfObjectives> kObjectiveTexts = {{
    {0, 8, -1, {
        "Endlich bin ich da: Die Villa der drei Eichen.",
        "Dem Tagebuch meines Vaters zufolge",
        "wollte er vor Jahren hierher kommen.",
        "Es sieht jetzt friedlich aus. Ich dachte,",
        "ich hätte bei meiner Ankunft Licht gesehen.",
        "Ich muss mich vorsehen.",
        "-----------------------------------------",
        "* Brich ins Haus ein",
    }},
    {1, 6, -1, {
        "Ich bin in das Herrenhaus gelangt. Das Licht",
        "ist aus und es ist kalt. Ich muss einen",
        "Weg finden, um den Strom einzuschalten,",
        "bevor ich mich umsehe.",
        "-----------------------------------------",
        "* Schalte im Haus das Licht ein",
    }},
    {2, 7, -1, {
        "Ich habe das Licht eingeschaltet. Was für",
        "ein riesiges Haus.",
        "Jetzt muss ich die Umgebung nach",
        "Hinweisen untersuchen.",
        "-----------------------------------------",
        "* Durchsuche die Zimmer des Hauses nach",
        " Hinweisen",
    }},
    {3, 8, 2, {
        "* Finde alle Zahnräder",
    }},
    {4, 10, -1, {
        "Ich habe Aufzeichnungen von einem",
        "gewissen Dr. Elias Brandvik gefunden.",
        "Er schreibt von einer Maschine und von",
        "Kristallen. Ich glaube, dabei handelt",
        "es um solche, wie der, den ich in den",
        "Sachen meines Vaters gefunden habe. Ich",
        "muss die anderen finden. Einer soll im",
        "Irrgarten im Hinterhof versteckt sein.",
        "-----------------------------------------",
        "* Finde alle Teile der Irrgarten-Karte",
    }},
    {5, 12, 4, {
        "* Finde den Kristall, der im Irrgarten",
        "* versteckt ist",
    }},
    {6, 7, -1, {
        "Ich habe einen blauen Kristall, er sieht aus",
        "wie der, den ich besitze. Zusammen, geben",
        "sie Energie ab ... und vibrieren.",
        "Ich muss die anderen finden.",
        "-----------------------------------------",
        "* Suche nach Hinweisen zu dem nächsten",
        " Kristall",
    }},
    {7, 8, -1, {
        "Ich konnte eine versteckte Nachricht",
        "entschlüsseln, die sich in einem",
        "Metallzylinder befand. Aus irgendeinem",
        "Grund hat jemand Hinweise zu den",
        "Verstecken der Kristalle hinterlassen.",
        "Vielleicht will er, dass ich sie finde.",
        "-----------------------------------------",
        "* Finde heraus, wohin das Fernglas zeigt",
    }},
    {8, 8, -1, {
        "Da ist eine Insel, nicht weit vom Festland",
        "entfernt. Draußen ist es kalt und ich konnte",
        "nicht viel erkennen, aber sie sieht bewohnt",
        "aus. Wäre ich ein durchgeknallter",
        "Wissenschaftler, würde ich hier meine",
        "Experimente durchführen.",
        "-----------------------------------------",
        "* Finde einen Weg auf die Insel",
    }},
    {9, 10, 8, {
        "* Finde die erforderlichen Teile,",
        "  um das Boot zu reparieren",
    }},
    {10, 11, 9, {
        "* Navigiere zur Insel",
    }},
    {11, 7, -1, {
        "Nach 30 Minuten, die ich über das ruhige",
        "Meer segelte, erreichte ich endlich",
        "die Anlegestelle. Auf der ganzen Insel",
        "herrscht vollkommene Stille. Dieser Ort ist",
        "so gruselig wie das Haus am Festland.",
        "-----------------------------------------",
        "* Erkunde den Strand",
    }},
    {12, 8, 11, {
        "* Durchquere den Friedhof",
    }},
    {13, 10, 12, {
        "* Finde einen Weg in die Katakomben",
        "  unter den Ruinen",
    }},
    {14, 7, -1, {
        "Ich habe interessante Ruinen auf der Insel,",
        "gefunden aber alles ist alt und kann jeden",
        "Augenblick über mir zusammenbrechen.",
        "Ich denke, dass der gesuchte Kristall hier",
        "vergraben wurde.",
        "-----------------------------------------",
        "* Suche den Kristall in den Katakomben",
    }},
    {15, 9, -1, {
        "Ich habe ihn gefunden und er ist so",
        "wunderschön wie die anderen. Ich kann",
        "endlich hier raus. Ich würde gerne zum Haus",
        "zurückkehren und mir die Bibliothek des",
        "Doktors ansehen, um weitere Hinweise zu",
        "finden.",
        "-----------------------------------------",
        "* Durchsuche die Bibliothek nach weiteren",
        " Hinweisen",
    }},
    {16, 11, 15, {
        "* Nutze das Artefakt, um Zutritt",
        "  zur Höhle zu erhalten",
    }},
    {17, 11, -1, {
        "Ich bin in der Höhle am Strand. Es scheint,",
        "als habe sich jemand sich sehr dabei",
        "angestrengt, einen kleinen Unterschlupf",
        "zu bauen. Einen Ort, an dem er sich vor den",
        "anderen verstecken kann. Das ist sicherlich",
        "das Geheimversteck, das Corvin in seinem",
        "Tagebuch erwähnt hat. Ich muss den letzten",
        "Kristall finden.",
        "-----------------------------------------",
        "* Erkunde das Höhlensystem",
        "* Finde den letzten Kristall",
    }},
    {18, 12, 17, {
        "* Brich in das Labor ein",
    }},
    {19, 6, -1, {
        "Hier stehe ich nun der Maschine gegenüber,",
        "die all diesen Ärger verursacht hat. Ich",
        "muss sie nur noch aktivieren und alle",
        "zurückbringen ... auch meinen Vater.",
        "-----------------------------------------",
        "* Aktiviere die Maschine",
    }},
}};

// Hotspots 6, 29, 36 and 43 start with isActive 0; every other hotspot starts active. Each id must
// be below kNumberOfHotspots. A shorter list would pad with 0 and deactivate hotspot 0 as well.
const std::array<int32_t, 4> kInactiveHotspots = {6, 29, 36, 43};
