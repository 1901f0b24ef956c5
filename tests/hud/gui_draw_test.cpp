// What the HUD draws: the bar with its inventory, crystal and hover
// animations, the effects over the location, the message box and tutorial
// pages, the dialogue view, the list of objects to find and the cursors.

#include "hud_draw_fixture.h"

namespace {

using GuiDrawTest = HudDrawTest;

TEST_F(GuiDrawTest, TheBarOfAnAdventureLocation) {
  takeItems({2, 5, 8});
  gui.animBusolaCurrentFrame = 7;
  gui.animJournalCurrentFrame = 3;
  gui.animBlueCrystalFillCurrentFrame = 4;
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  EXPECT_EQ(at(onlyDrawOf("gui/inventoryBoard235_606.png")), at(235, 606));
  // Slot x positions 372, 468 and 561 step by 96 and then 93, so each position is pinned rather
  // than a stride.
  EXPECT_EQ(at(onlyDrawOf("gui/slots_362x673.png")), at(362, 673));
  EXPECT_EQ(at(onlyDrawOf(itemPicture("hammer"))), at(372, 683));
  EXPECT_EQ(at(onlyDrawOf(itemPicture("gearwheel2"))), at(468, 683));
  EXPECT_EQ(at(onlyDrawOf(itemPicture("metalring"))), at(561, 683));
  EXPECT_EQ(at(onlyDrawOf("gui/leftArrow.png")), at(292, 679));
  EXPECT_EQ(at(onlyDrawOf("gui/rightArrow.png")), at(931, 679));
  EXPECT_EQ(at(onlyDrawOf("gui/hud_109_585.png")), at(109, 585));
  const DrawCall compass = onlyDrawOf("gui/busola.png");
  // The animation frames set above come through unchanged as each draw's frame.
  EXPECT_EQ(std::make_tuple(compass.x, compass.y, compass.frame), std::make_tuple(203.0f, 616.0f, 7));
  const DrawCall journal = onlyDrawOf("gui/journal.png");
  EXPECT_EQ(std::make_tuple(journal.x, journal.y, journal.frame), std::make_tuple(127.0f, 622.0f, 3));
  const DrawCall gauge = onlyDrawOf("gui/bluefill.png");
  EXPECT_EQ(std::make_tuple(gauge.x, gauge.y, gauge.frame), std::make_tuple(1058.0f, 654.0f, 4));
  // Every draw of the plain bar uses alpha blending at full opacity.
  for (const DrawCall& call : draws()) {
    EXPECT_EQ(call.blend, kBlendAlpha) << call.image;
    EXPECT_EQ(call.alpha, 1.0f) << call.image;
  }
  // Drawing also numbers the taken items into slots in id order: 2, 5 and 8 get 0, 1 and 2.
  EXPECT_EQ(std::make_tuple(gGameLogic->InvetoryObject[2].inventorySlot, gGameLogic->InvetoryObject[5].inventorySlot,
                            gGameLogic->InvetoryObject[8].inventorySlot),
            std::make_tuple(0, 1, 2));
}

TEST_F(GuiDrawTest, OnTheNarrowDisplayLayoutPositionsMoveLeftByTheOffset) {
  gScreenOffsetX = 128;
  takeItems({0});
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  // The layout is 1280 wide; on the narrow display each position moves left by gScreenOffsetX, so
  // the board lands at 235 - 128 = 107.
  EXPECT_EQ(at(onlyDrawOf("gui/inventoryBoard235_606.png")), at(235 - 128, 606));
  EXPECT_EQ(at(onlyDrawOf(itemPicture("chiesel"))), at(372 - 128, 683));
  EXPECT_EQ(at(onlyDrawOf("gui/bluefill.png")), at(1058 - 128, 654));
}

TEST_F(GuiDrawTest, AnItemUsedUpMovesTheItemsBehindItUpInTheSameFrame) {
  takeItems({0, 1, 2});
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  // Item 1 is given up between two draws. The second draw already shows item 2 in item 1's slot
  // and renumbers it to 1.
  gGameLogic->InvetoryObject[1].taken = 0;
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  EXPECT_FALSE(drew(itemPicture("stone")));
  EXPECT_EQ(at(onlyDrawOf(itemPicture("chiesel"))), at(372, 683));
  EXPECT_EQ(at(onlyDrawOf(itemPicture("hammer"))), at(468, 683));
  EXPECT_EQ(gGameLogic->InvetoryObject[2].inventorySlot, 1);
}

TEST_F(GuiDrawTest, TheSlotsShowTheSixPositionsFromTheInventoryStart) {
  takeItems({0, 1, 2, 3, 4, 5, 6, 7});
  struct Case {
    int32_t start;
    const char* firstSlot;  // nullptr: the first slot stays empty
    const char* lastSlot;
    std::vector<const char*> hidden;
  };
  // Slots show positions start to start + 5. From 0 they show items 0..5, ending with gearwheel2
  // at x 843. From -1 slot 0 is empty and the last slot shows item 4. From 2 they show 2..7.
  for (const Case& c : {Case{0, "chiesel", "gearwheel2", {"gearwheel3", "gearwheel4"}},
                        Case{-1, nullptr, "gearwheel1", {"gearwheel2", "gearwheel3", "gearwheel4"}},
                        Case{2, "hammer", "gearwheel4", {"chiesel", "stone"}}}) {
    gui.inventoryStart = c.start;
    drawHud(kGuiModeNone, kSceneTypeAdventure);
    if (c.firstSlot) {
      EXPECT_EQ(at(onlyDrawOf(itemPicture(c.firstSlot))), at(372, 683)) << c.start;
    }
    EXPECT_EQ(at(onlyDrawOf(itemPicture(c.lastSlot))), at(843, 683)) << c.start;
    for (const char* name : c.hidden) EXPECT_FALSE(drew(itemPicture(name))) << c.start << " " << name;
    int items = 0;
    // The slash after inventory keeps the board picture out of the count, so only item pictures
    // are counted.
    for (const DrawCall& call : draws()) items += call.image.find("/inventory/") != std::string::npos;
    EXPECT_EQ(items, c.firstSlot ? 6 : 5) << c.start;
  }
}

TEST_F(GuiDrawTest, TheInventoryBelongsToAdventureLocationsAndTheListOfNamesToHiddenObjectLocations) {
  takeItems({0});
  // Every condition that draws either side is switched on, so the scene type alone decides what
  // shows.
  gGuiObjects[11]->name = "Schere";
  gui.invetoryLabel = "Meißel";
  gui.flagUIAnimationName = kAnimNameLeftArrow;
  gui.flagPlayHintAnimation = 1;
  gGameLogic->logicMinigame[gGameLogic->currentSceneID].sceneMayBePlayed = 1;
  // In a hidden-object location the board stays, but the slots, arrows, tooltip and arrow hover
  // give way to the hint sparkle and the names to find. In every other type it is the reverse.
  for (int32_t type : {kSceneTypeAdventure, kSceneTypeAdventureBack, kSceneTypeMinigame, kSceneTypeHiddenObject}) {
    const bool hiddenObjects = type == kSceneTypeHiddenObject;
    drawHud(kGuiModeNone, type);
    EXPECT_TRUE(drew("gui/inventoryBoard235_606.png")) << type;
    for (const char* part : {"gui/slots_362x673.png", "gui/inventory/chiesel.png", "gui/leftArrow.png",
                             "gui/rightArrow.png", "gui/tooltip_inventory.png", "gui/leftArrowMouseOver.png"})
      EXPECT_EQ(drew(part), !hiddenObjects) << type << " " << part;
    EXPECT_EQ(drew("anim/fxHint.png"), hiddenObjects) << type;
    bool listed = false;
    for (const DrawCall& text : texts()) listed |= text.text == "Schere";
    EXPECT_EQ(listed, hiddenObjects) << type;
  }
}

TEST_F(GuiDrawTest, TheCrystalShowsWhatItDoesInThatPlace) {
  struct Case {
    int32_t sceneType;
    int32_t mayBePlayed;
    std::vector<std::string> drawn;
    std::vector<std::string> notDrawn;
  };
  gui.animBlueCrystalFillCurrentFrame = 2;
  gui.animYellowCrystalFillCurrentFrame = 3;
  gui.animMagentaCrystalSpinCurrentFrame = 9;
  const std::string blue = "gui/bluefill.png", yellow = "gui/yellowfill.png", magenta = "gui/magentaspin.png",
                    skip = "gui/skip_1057_735.png", time = "gui/time_1057_735.png", buttons = "gui/minigame.png";
  for (const Case& c : {Case{kSceneTypeAdventure, 0, {blue}, {yellow, magenta, skip, time, buttons}},
                        Case{kSceneTypeHiddenObject, 0, {blue}, {yellow, magenta, skip, time, buttons}},
                        Case{kSceneTypeAdventureBack, 0, {time, magenta}, {blue, yellow, skip, buttons}},
                        Case{kSceneTypeMinigame, 0, {blue}, {yellow, magenta, skip, time, buttons}},
                        Case{kSceneTypeMinigame, 1, {skip, yellow, buttons}, {blue, magenta, time}}}) {
    // With sceneMayBePlayed 0 a minigame location draws the blue crystal like an adventure
    // location. With 1 it draws the skip crystal, the yellow fill and the minigame buttons.
    gGameLogic->logicMinigame[gGameLogic->currentSceneID].sceneMayBePlayed = c.mayBePlayed;
    drawHud(kGuiModeNone, c.sceneType);
    for (const std::string& part : c.drawn) EXPECT_TRUE(drew(part)) << c.sceneType << " " << part;
    for (const std::string& part : c.notDrawn) EXPECT_FALSE(drew(part)) << c.sceneType << " " << part;
  }
  gGameLogic->logicMinigame[gGameLogic->currentSceneID].sceneMayBePlayed = 1;
  drawHud(kGuiModeNone, kSceneTypeMinigame);
  // Then the skip picture's place and the yellow and magenta frames are checked as set above.
  EXPECT_EQ(at(onlyDrawOf(skip)), at(1057, 735));
  EXPECT_EQ(onlyDrawOf(yellow).frame, 3);
  drawHud(kGuiModeNone, kSceneTypeAdventureBack);
  EXPECT_EQ(onlyDrawOf(magenta).frame, 9);
}

TEST_F(GuiDrawTest, TheMinigameButtonsKeepTheirPlaceOnTheDisplay) {
  gGameLogic->logicMinigame[gGameLogic->currentSceneID].sceneMayBePlayed = 1;
  for (const auto& [offset, x] : {std::pair{0, 1118}, std::pair{128, 862}}) {
    gScreenOffsetX = offset;
    drawHud(kGuiModeNone, kSceneTypeMinigame);
    // At offset 128 the buttons move from 1118 to 862, a shift of twice the offset, while the
    // other HUD parts move by the offset once.
    EXPECT_EQ(at(onlyDrawOf("gui/minigame.png")), at(x, 450)) << offset;
  }
}

TEST_F(GuiDrawTest, TheHoveredCrystalTurnsOnlyWhenItCanBeUsed) {
  gui.flagUIAnimationName = kAnimNameSpinCrystal;
  gui.animBlueCrystalSpinCurrentFrame = 5;
  gui.animYellowCrystalSpinCurrentFrame = 6;
  struct Case {
    int32_t sceneType, mayBePlayed, hint, skip;
    const char* spin;  // nullptr: none turns
  };
  // Only a full crystal turns: fill frame 5 of the crystal in use. Frame 4 leaves it still, and
  // the other crystal's fill does not matter.
  for (const Case& c : {Case{kSceneTypeAdventure, 0, 5, 0, "gui/bluespin.png"}, Case{kSceneTypeAdventure, 0, 4, 5, nullptr},
                        Case{kSceneTypeHiddenObject, 0, 5, 0, "gui/bluespin.png"},
                        Case{kSceneTypeMinigame, 0, 5, 5, "gui/bluespin.png"},
                        Case{kSceneTypeMinigame, 1, 5, 4, nullptr},
                        Case{kSceneTypeMinigame, 1, 0, 5, "gui/yellowspin.png"}}) {
    gGameLogic->logicMinigame[gGameLogic->currentSceneID].sceneMayBePlayed = c.mayBePlayed;
    gui.animBlueCrystalFillCurrentFrame = c.hint;
    gui.animYellowCrystalFillCurrentFrame = c.skip;
    drawHud(kGuiModeNone, c.sceneType);
    const bool blue = drew("gui/bluespin.png"), yellow = drew("gui/yellowspin.png");
    if (!c.spin) {
      EXPECT_FALSE(blue || yellow) << c.sceneType << c.mayBePlayed << c.hint << c.skip;
      continue;
    }
    const DrawCall spin = onlyDrawOf(c.spin);
    EXPECT_EQ(at(spin), at(1058, 654));
    // The turning picture's frame is the matching spin frame set above, 5 for blue and 6 for
    // yellow.
    EXPECT_EQ(spin.frame, std::string(c.spin) == "gui/bluespin.png" ? 5 : 6);
    EXPECT_EQ(blue + yellow, 1);
  }
  // The time crystal always shows its turning picture and draws it again on hover.
  drawHud(kGuiModeNone, kSceneTypeAdventureBack);
  EXPECT_EQ(drawsOf("gui/magentaspin.png").size(), 2u);
}

TEST_F(GuiDrawTest, TheHoverAnimationsOfTheLabelsAndArrows) {
  gui.animButtonMenuCurrentFrame = 11;
  gui.animButtonHintCurrentFrame = 12;
  gui.animButtonSkipCurrentFrame = 13;
  struct Case {
    const char* name;
    int32_t sceneType;
    const char* picture;
    int32_t x, y, frame;
  };
  // In a minigame location the hint button's hover draws the skip animation in the same place,
  // with its own frame. The arrow hovers use frame 0.
  for (const Case& c : {Case{kAnimNameButtonMenu, kSceneTypeAdventure, "gui/menuanimation.png", 169, 735, 11},
                        Case{kAnimNameButtonHint, kSceneTypeAdventure, "gui/hintanimation.png", 1055, 733, 12},
                        Case{kAnimNameButtonHint, kSceneTypeHiddenObject, "gui/hintanimation.png", 1055, 733, 12},
                        Case{kAnimNameButtonHint, kSceneTypeMinigame, "gui/skipanimation.png", 1055, 733, 13},
                        Case{kAnimNameLeftArrow, kSceneTypeAdventure, "gui/leftArrowMouseOver.png", 292, 679, 0},
                        Case{kAnimNameRightArrow, kSceneTypeMinigame, "gui/rightArrowMouseOver.png", 931, 679, 0}}) {
    gui.flagUIAnimationName = c.name;
    drawHud(kGuiModeNone, c.sceneType);
    const DrawCall call = onlyDrawOf(c.picture);
    EXPECT_EQ(std::make_tuple(call.x, call.y, call.frame), std::make_tuple(float(c.x), float(c.y), c.frame))
        << c.name << " " << c.sceneType;
  }
  // These names have no hover picture among those listed, so none of them is drawn.
  for (const char* name : {kAnimNameNull, kAnimNameButtonJournal, kAnimNameBusola}) {
    gui.flagUIAnimationName = name;
    drawHud(kGuiModeNone, kSceneTypeAdventure);
    for (const char* picture : {"gui/menuanimation.png", "gui/hintanimation.png", "gui/leftArrowMouseOver.png",
                                "gui/rightArrowMouseOver.png", "gui/bluespin.png"})
      EXPECT_FALSE(drew(picture)) << name << " " << picture;
  }
}

TEST_F(GuiDrawTest, TheTooltipFollowsTheMouseUnlessAnItemIsHeld) {
  takeItems({3});
  gui.invetoryLabel = "Seil";
  mouseAt(400, 700);
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  // The tooltip box sits at the mouse offset by (-10, -25): (400, 700) gives (390, 675). The text
  // sits at (400, 679), 21 above the mouse.
  EXPECT_EQ(at(onlyDrawOf("gui/tooltip_inventory.png")), at(390, 675));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(at(texts()[0]), at(400, 679));
  EXPECT_EQ(texts()[0].text, "Seil");
  EXPECT_EQ(std::tie(texts()[0].r, texts()[0].g, texts()[0].b), std::make_tuple(255, 255, 255));

  gHeldItem = 3;
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  EXPECT_FALSE(drew("gui/tooltip_inventory.png"));
  // With an item held, neither the tooltip box nor its text is drawn.
  EXPECT_TRUE(texts().empty());
  // The held item rides on the mouse instead.
  EXPECT_EQ(at(drawsOf(itemPicture("rope")).back()), at(400 - 38, 700 - 38));
}

TEST_F(GuiDrawTest, TheClickSparkIsLightAndTheCaptionIsCentredOverIt) {
  gui.flagCursorAnimation = 1;
  gui.cursorSparkAnimationPosX = 300;
  gui.cursorSparkAnimationPosY = 200;
  gui.animCursorSparkCurrentFrame = 4;
  gScreenOffsetX = 128;
  // Wider than its bar: still centred on x 640.
  gui.showMessage(std::string(90, 'x'));
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  const DrawCall spark = onlyDrawOf("gui/cursorspark.png");
  // The spark is drawn at its stored position, with no offset and with light blending. The bar and
  // caption do move by the offset.
  EXPECT_EQ(std::make_tuple(spark.x, spark.y, spark.frame, spark.blend),
            std::make_tuple(300.0f, 200.0f, 4, kBlendLight));
  const DrawCall bar = onlyDrawOf("gui/blacklabel.png");
  // The bar at layout x 140 moves by the offset to 12.
  EXPECT_EQ(at(bar), at(140 - 128, 100));
  EXPECT_EQ(bar.blend, kBlendAlpha);
  ASSERT_EQ(texts().size(), 1u);
  const int32_t width = static_cast<int32_t>(texts()[0].w);
  EXPECT_GT(width, 1000);
  // The text x is 640 - width / 2 - 128 for any width, with no clamp at the bar's edge.
  EXPECT_EQ(at(texts()[0]), at(640 - width / 2 - 128, 105));
}

TEST_F(GuiDrawTest, TheParticleTrailGlowsGreenAtEachParticlesAlpha) {
  gui.guiParticle.make(600, 300);
  // Three updates 16 ms apart move the trail on from the current clock.
  for (int i = 0; i < 3; ++i) gui.guiParticle.update(sys_clock_ms() + 16.0f * (i + 1));
  std::vector<const TParticle*> live;
  for (const TParticle& p : gui.guiParticle.particle)
    if (p.isActive == 1) live.push_back(&p);
  ASSERT_FALSE(live.empty());
  ASSERT_EQ(gui.guiParticle.isActive, 1);
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  const std::vector<DrawCall> drawn = drawsOf("gui/p_smoke.png");
  ASSERT_EQ(drawn.size(), live.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    // Each live particle, in array order, is one draw. Its position, alpha and rotation are its
    // own, its scale equals its alpha, and its tint is green 127 with light blending.
    EXPECT_EQ(at(drawn[i]), at(live[i]->posX, live[i]->posY));
    EXPECT_EQ(drawn[i].alpha, live[i]->alfa);
    EXPECT_EQ(std::make_tuple(drawn[i].scaleX, drawn[i].scaleY), std::make_tuple(live[i]->alfa, live[i]->alfa));
    EXPECT_EQ(drawn[i].rotation, static_cast<float>(live[i]->rotation));
    EXPECT_EQ(std::make_tuple(drawn[i].r, drawn[i].g, drawn[i].b, drawn[i].blend),
              std::make_tuple(0, 127, 0, kBlendLight));
  }
  // Rotation and scale are put back after the trail, so later draws are unaffected.
  EXPECT_EQ(gfx_state().rotation, 0.0f);
  EXPECT_EQ(std::make_tuple(gfx_state().scaleX, gfx_state().scaleY), std::make_tuple(1.0f, 1.0f));
}

TEST_F(GuiDrawTest, TheLightOfTheNoticeAndThePuffCarriesOverToTheHeldItemAndTheHintSparkle) {
  takeItems({0});
  gHeldItem = 0;
  gui.flagPlayHintAnimation = 1;
  gui.hintAnimationPosX = 500;
  gui.hintAnimationPosY = 400;
  gui.hintAnimationFrame = 7;
  struct Case {
    int32_t notice, puff, hintPicture, blend;
  };
  // The held item and the hint sparkle use light blending while the journal notice or the puff
  // shows. With the hint picture showing as well, they are back to alpha.
  for (const Case& c : {Case{0, 0, 0, kBlendAlpha}, Case{1, 0, 0, kBlendLight}, Case{0, 1, 0, kBlendLight},
                        Case{1, 1, 1, kBlendAlpha}}) {
    gui.flagNewEntryInJournalAnimation = c.notice;
    gui.isSpoofPlaying = c.puff;
    gui.isHintSpoofPlaying = c.hintPicture;
    drawHud(kGuiModeNone, kSceneTypeHiddenObject);
    EXPECT_EQ(drawsOf(itemPicture("chiesel")).back().blend, c.blend) << c.notice << c.puff << c.hintPicture;
    const DrawCall sparkle = onlyDrawOf("anim/fxHint.png");
    EXPECT_EQ(sparkle.blend, c.blend);
    EXPECT_EQ(std::make_tuple(sparkle.x, sparkle.y, sparkle.frame), std::make_tuple(500.0f, 400.0f, 7));
  }
}

TEST_F(GuiDrawTest, TheNoticeThePuffAndTheHintPictureInTheirPlaces) {
  gScreenOffsetX = 128;
  gui.flagNewEntryInJournalAnimation = 1;
  gui.newJournalAnimationFrame = 20;
  gui.createSpoof(300, 300);
  gui.spoofFrame = 5;
  gui.isHintSpoofPlaying = 1;
  gui.imageHintScene = HudTest::solidPicture("hint scene", 4, 4, 0xFFFFFFFF);
  drawHud(kGuiModeNone, kSceneTypeAdventure);
  const DrawCall notice = onlyDrawOf("anim/fxJournal.png");
  EXPECT_EQ(std::make_tuple(notice.x, notice.y, notice.frame, notice.blend),
            std::make_tuple(120.0f - 128, 610.0f, 20, kBlendLight));
  const DrawCall puff = onlyDrawOf("anim/spoof.png");
  // The puff is at 236: createSpoof(300, 300) places it 64 up and left of the point, with no
  // offset applied.
  EXPECT_EQ(std::make_tuple(puff.x, puff.y, puff.frame), std::make_tuple(236.0f, 236.0f, 5));
  const std::vector<DrawCall> smoke = drawsOf("gui/smoke.png");
  // There are 18 smoke pieces; each sits at its own spoofHint position moved by the offset, at
  // alpha 0.9.
  ASSERT_EQ(smoke.size(), 18u);
  for (size_t k = 0; k < smoke.size(); ++k) {
    EXPECT_EQ(at(smoke[k]), at(gui.spoofHint[k].posX - 128, gui.spoofHint[k].posY));
    EXPECT_EQ(smoke[k].rotation, static_cast<float>(gui.spoofHint[k].rotation));
    EXPECT_EQ(smoke[k].alpha, 0.9f);
    EXPECT_EQ(smoke[k].blend, kBlendAlpha);
  }
  bool scene = false;
  for (const DrawCall& call : draws()) {
    if (call.image != "hint scene") continue;
    scene = true;
    // The hint scene picture sits at layout 370, moved to 242.
    EXPECT_EQ(at(call), at(370 - 128, 137));
    EXPECT_EQ(std::make_tuple(call.alpha, call.rotation), std::make_tuple(1.0f, 0.0f));
  }
  EXPECT_TRUE(scene);
}

TEST_F(GuiDrawTest, TheNamesToFindFillTheGridFromTheLastEntry) {
  gScreenOffsetX = 128;
  for (int32_t k = 0; k < 12; ++k) gGuiObjects[k]->name = "Ding" + txt_from_int(k);
  gGuiObjects[10]->name = "";  // found
  gGuiObjects[3]->isVisible = 0;
  drawHud(kGuiModeNone, kSceneTypeHiddenObject);
  const std::vector<DrawCall> names = texts();
  // Eleven names are drawn: the empty name counts as found and is left out, while the invisible
  // entry 3 is still listed.
  ASSERT_EQ(names.size(), 11u);
  const int32_t centres[4] = {379, 551, 723, 895};
  const int32_t rows[3] = {691, 713, 735};
  size_t n = 0;
  for (int32_t p = 0; p < 12; ++p) {
    // Grid place p holds entry 11 - p, in 4 columns 172 apart and 3 rows 22 apart. For example,
    // entry 3 is place 8, column 0, row 2, at x 379 - width / 2 - 128 and y 735. Place 1, entry
    // 10's, stays empty.
    const int32_t entry = 11 - p;
    if (entry == 10) continue;
    const DrawCall& name = names[n++];
    EXPECT_EQ(name.text, "Ding" + txt_from_int(entry));
    const int32_t width = gfx_text_width(name.text);
    EXPECT_EQ(at(name), at(centres[p % 4] - width / 2 - 128, rows[p / 4])) << entry;
  }
}

TEST_F(GuiDrawTest, TheMessageBoxShowsTheItemAndItsName) {
  gui.showMsgBox(4);
  // The bar is still drawn under the message box.
  drawHud(kGuiModeMessage, kSceneTypeHiddenObject);
  EXPECT_TRUE(drew("gui/inventoryBoard235_606.png"));
  EXPECT_EQ(at(onlyDrawOf("gui/object_found_dialog_471_226.png")), at(471, 226));
  // Item 4's picture sits at (606, 312), with its name in white above it.
  EXPECT_EQ(at(onlyDrawOf(itemPicture("gearwheel1"))), at(606, 312));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, gGameLogic->InvetoryObject[4].name);
  EXPECT_EQ(at(texts()[0]), at(616, 251));
  EXPECT_EQ(texts()[0].r, 255);
}

TEST_F(GuiDrawTest, EachTutorialPageInItsPlace) {
  const std::vector<std::tuple<const char*, int32_t, int32_t>> pages = {
      {"menu_53_593", 181, 593}, {"journal_24_483", 152, 483}, {"map_95_477", 223, 477},
      {"inventory_486_485", 614, 485}, {"items", 730, 430}, {"hint_420_459", 548, 459},
      {"skip_524_459", 652, 459}, {"time_524_459", 652, 459}};
  for (size_t page = 0; page < pages.size(); ++page) {
    gui.showTutorial(static_cast<int32_t>(page));
    drawHud(kGuiModeMessage, kSceneTypeAdventure);
    const auto& [name, x, y] = pages[page];
    EXPECT_EQ(at(onlyDrawOf(std::string("gui/tutorial/") + name + ".png")), at(x, y)) << page;
  }
  // Page numbers outside 0..7 draw no tutorial picture.
  for (int32_t page : {8, -1}) {
    gui.currentTutorial = page;
    drawHud(kGuiModeMessage, kSceneTypeAdventure);
    for (const DrawCall& call : draws()) EXPECT_EQ(call.image.find("/tutorial/"), std::string::npos) << page;
  }
}

TEST_F(GuiDrawTest, TheDialogueDimsTheWholeDisplayAndDropsTheBar) {
  gScreenOffsetX = 128;
  gStory->currentDialogID = 31;
  drawHud(kGuiModeDialog, kSceneTypeAdventure);
  EXPECT_FALSE(drew("gui/inventoryBoard235_606.png"));
  ASSERT_GE(draws().size(), 4u);
  const DrawCall& dim = draws()[0];
  EXPECT_EQ(dim.kind, DrawKind::Rect);
  // The dim covers the whole 1280x768 layout from (0, 0), with no offset, while the portrait, box
  // and text do move by it.
  EXPECT_EQ(std::make_tuple(dim.x, dim.y, dim.w, dim.h), std::make_tuple(0.0f, 0.0f, 1280.0f, 768.0f));
  EXPECT_EQ(std::make_tuple(dim.r, dim.g, dim.b, dim.alpha), std::make_tuple(0, 0, 0, 0.5f));
  EXPECT_EQ(at(onlyDrawOf("gui/char3.png")), at(130 - 128, 380));
  EXPECT_EQ(at(onlyDrawOf("gui/storyBox.png")), at(380 - 128, 500));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "Frei ... Endlich frei. Danke, dass du gekommen bist, mein Kind.");
  EXPECT_EQ(at(texts()[0]), at(400 - 128, 570));
  EXPECT_EQ(std::tie(texts()[0].r, texts()[0].g, texts()[0].b), std::make_tuple(0, 0, 0));
  // The text is black, and the colour is set back to white afterwards.
  EXPECT_EQ(std::make_tuple(gfx_state().r, gfx_state().g, gfx_state().b), std::make_tuple(255, 255, 255));
}

TEST_F(GuiDrawTest, TheDialoguesDimmingHalvesWhatIsBehindIt) {
  gfx_flip(-1);
  gfx_set_color(200, 100, 40);
  gfx_draw_rect(0, 0, 1280, 768);
  gfx_set_color(255, 255, 255);
  gStory->currentDialogID = 0;
  // Drawn through gui.draw straight onto the headless display, so the check reads a real pixel.
  gui.draw(kGuiModeDialog, kSceneTypeAdventure);
  const uint32_t pixel = headless_read_pixel(10, 10);
  // A 200, 100, 40 fill under black at alpha 0.5 becomes 100, 50, 20, within 1 for rounding, read
  // as red, green and blue bytes from high to low.
  EXPECT_NEAR((pixel >> 16) & 0xFF, 100, 1);
  EXPECT_NEAR((pixel >> 8) & 0xFF, 50, 1);
  EXPECT_NEAR(pixel & 0xFF, 20, 1);
}

TEST_F(GuiDrawTest, EachSpeakerHasTheirPortrait) {
  for (const auto& [id, portrait] :
       {std::pair{0, 0}, std::pair{29, 0}, std::pair{30, 1}, std::pair{31, 3}, std::pair{32, 2}, std::pair{33, 2}}) {
    gStory->currentDialogID = id;
    drawHud(kGuiModeDialog, kSceneTypeAdventure);
    EXPECT_TRUE(drew("gui/char" + txt_from_int(portrait) + ".png")) << id;
    int portraits = 0;
    // Exactly one portrait is drawn per dialogue.
    for (const DrawCall& call : draws()) portraits += call.image.find("/gui/char") != std::string::npos;
    EXPECT_EQ(portraits, 1) << id;
  }
}

TEST_F(GuiDrawTest, ADialogueOutsideTheLinesShowsAnEmptyBox) {
  // Ids outside the dialogue lines fall back to portrait 0 and a box whose text is empty.
  for (int32_t id : {-1, 100, 250}) {
    gStory->currentDialogID = id;
    drawHud(kGuiModeDialog, kSceneTypeAdventure);
    EXPECT_TRUE(drew("gui/char0.png")) << id;
    EXPECT_TRUE(drew("gui/storyBox.png")) << id;
    for (const DrawCall& text : texts()) EXPECT_EQ(text.text, "") << id;
  }
}

TEST_F(GuiDrawTest, TheInGameMenuAndTheExitConfirmationsDrawOverTheBar) {
  struct Case {
    int32_t mode;
    const char* panel;
  };
  for (const Case& c : {Case{kGuiModeIngameMenu, "gui/ingamemenu.png"},
                        Case{kGuiModeExitFromLocation, "gui/quit_418_218.png"},
                        Case{kGuiModeExitFromHoOrMinigame, "gui/quit_minigame_418_218.png"}}) {
    drawHud(c.mode, kSceneTypeAdventure);
    // Each panel comes after the board in the draw order, so it lies over the bar, and only the
    // panel of its own mode is drawn.
    EXPECT_LT(indexOf("gui/inventoryBoard235_606.png"), indexOf(c.panel)) << c.mode;
    for (const char* other : {"gui/ingamemenu.png", "gui/quit_418_218.png", "gui/quit_minigame_418_218.png"})
      EXPECT_EQ(drew(other), std::string(other) == c.panel) << c.mode << " " << other;
  }
}

TEST_F(GuiDrawTest, TheCursorShapesSitOnTheMouseByTheirPoint) {
  const std::vector<std::tuple<const char*, int32_t, int32_t>> shapes = {
      {"navup", 36, 52},     {"navright", 66, 37}, {"navdown", 36, 37},   {"navleft", 66, 52},
      {"navaction", 24, 22}, {"navgrab", 26, 32},  {"navobserve", 32, 32}};
  mouseAt(500, 300);
  for (size_t nav = 0; nav < shapes.size(); ++nav) {
    gui.flagNav = static_cast<int32_t>(nav);
    drawHud(kGuiModeNone, kSceneTypeAdventure);
    const auto& [name, dx, dy] = shapes[nav];
    EXPECT_EQ(at(onlyDrawOf(std::string("gui/") + name + ".png")), at(500 - dx, 300 - dy)) << name;
    // The cursor shape is the last draw of the frame.
    EXPECT_EQ(indexOf(std::string("gui/") + name + ".png"), static_cast<int>(draws().size()) - 1) << "drawn last";
  }
}

TEST_F(GuiDrawTest, NoCursorShapeInOverlaysInMinigamesOrWithAnItemHeld) {
  takeItems({0});
  gui.flagNav = kCursorGrab;
  struct Case {
    int32_t mode, sceneType, held;
  };
  // No shape is drawn over the map or a dialogue, in a minigame location, or while an item is
  // held.
  for (const Case& c : {Case{kGuiModeMap, kSceneTypeAdventure, -1}, Case{kGuiModeDialog, kSceneTypeAdventure, -1},
                        Case{kGuiModeNone, kSceneTypeMinigame, -1}, Case{kGuiModeNone, kSceneTypeAdventure, 0}}) {
    gHeldItem = c.held;
    drawHud(c.mode, c.sceneType);
    EXPECT_FALSE(drew("gui/navgrab.png")) << c.mode << " " << c.sceneType << " " << c.held;
  }
  // The plain value and values outside 0..6 draw no navigation picture at all.
  for (int32_t nav : {kCursorPlain, 7, -5, INT32_MAX, INT32_MIN}) {
    gHeldItem = kNoItem;
    gui.flagNav = nav;
    drawHud(kGuiModeNone, kSceneTypeAdventure);
    for (const DrawCall& call : draws()) EXPECT_EQ(call.image.find("/gui/nav"), std::string::npos) << nav;
  }
}

}  // namespace
