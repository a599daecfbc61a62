// The demo data generator: every pack the loaders name, loadable, holding
// every registered cell, the same bytes on every run.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "effects/effect_kind.h"
#include "effects/effect_sprites.h"
#include "render_fixture.h"
#include "screens/screen_pictures.h"
#include "shell/sprite_registry.h"

using namespace render_test;

namespace {

std::vector<uint8_t> readAll(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(readFileInBlocks(path.string(), bytes, {}, {}), FileRead::Done) << path;
    return bytes;
}

// Reads the demo data the whole test run shares: writing the folder is the
// slow part, so only the test that needs a second write writes one.
class DatagenTest : public ::testing::Test {
protected:
    static std::filesystem::path dir;

    // The generator's wait status; its standard error goes to `errors` when given.
    static int runGenerator(const std::filesystem::path& out, const std::filesystem::path& errors = {}) {
        std::string command = std::string(VORN_BIN_DIR) + "/vorn_datagen '" + out.string() + "' > /dev/null";
        if (!errors.empty()) command += " 2> '" + errors.string() + "'";
        return std::system(command.c_str());
    }
    static void SetUpTestSuite() { dir = demoDataFolder(); }
    static std::filesystem::path fileOf(const std::string& packPath) {
        return dir / std::filesystem::path(packPath).filename();
    }
    // A written pack as the game sees it, unshifted and decoded.
    static platform::Image imageOf(const std::string& packPath) { return decodedPackFile(fileOf(packPath)); }
};

// The menu screens' cells alone, as their drawing modules describe them.
SpriteRegistry menuScreenCells() {
    SpriteRegistry registry;
    addMenuScreenSpriteCells(registry);
    return registry;
}

std::filesystem::path DatagenTest::dir;

}  // namespace

TEST_F(DatagenTest, WritesEveryPackTheLoadersNameAndEachLoads) {
    const std::vector<std::string> paths = allPackPaths();
    EXPECT_EQ(paths.size(), 51u);
    platform::GfxDevice device;
    Renderer renderer(&device);
    for (const std::string& path : paths) {
        ASSERT_TRUE(std::filesystem::exists(fileOf(path))) << path;
        renderer.loadPack(fileOf(path).string().c_str(), 0);
        EXPECT_GT(renderer.imageInfo[0].width, 0u) << path;
    }
}

TEST_F(DatagenTest, EveryRegisteredCellFitsItsPack) {
    platform::GfxDevice device;
    Renderer renderer(&device);
    for (const std::string& path : allPackPaths()) {
        const auto sheets = spriteRegistry().sheetsForPack(path);
        if (sheets.empty()) continue;
        renderer.loadPack(fileOf(path).string().c_str(), 0);
        for (const SpriteSheetCells* sheet : sheets)
            for (const SpriteCell& cell : sheet->cells) {
                EXPECT_LE(cell.right, static_cast<int>(renderer.imageInfo[0].width)) << path;
                EXPECT_LE(cell.bottom, static_cast<int>(renderer.imageInfo[0].height)) << path;
            }
    }
}

TEST_F(DatagenTest, FighterSheetsOfASideShareTheFirstSheetsSizeAndLeaveTheWrappedColumnEmpty) {
    for (FighterKind kind : {Fighter::J, Fighter::C, Fighter::D})
        for (int side = 0; side < 2; ++side) {
            int firstWidth = 0, firstHeight = 0;
            // D's cells reach column 1023, so its sheets leave the wrapped column past it.
            const int sheetWidth = kind == Fighter::D ? 1032 : 1024;
            for (int i = 0; i < kFighterSlotsPerSide; ++i) {
                // D loads J's shared sheet into slot 3 but never draws it.
                if (kind == Fighter::D && kFighterSlots[i] == 3) continue;
                const std::string pack = kFighterPacks[kind - Fighter::J][side][i];
                const platform::Image image = imageOf(pack);
                ASSERT_FALSE(image.rgba.empty()) << pack;
                if (i == 0) {
                    firstWidth = image.width;
                    firstHeight = image.height;
                    EXPECT_EQ(image.width, sheetWidth) << pack;
                    EXPECT_EQ(image.height, 1024) << pack;
                } else if (kFighterSlots[i] != 15) {
                    EXPECT_EQ(image.width, firstWidth) << pack;
                    EXPECT_EQ(image.height, firstHeight) << pack;
                }
                // A flipped cell at u 0 samples column -1, which wraps to the last.
                for (int y = 0; y < image.height; ++y)
                    ASSERT_EQ(pixelAt(image, image.width - 1, y)[3], 0)
                        << pack << " row " << y;
            }
        }
}

TEST_F(DatagenTest, TheShadowIsASoftEllipseThatDarkensMostAtItsCentre) {
    const platform::Image image = imageOf("vorn_data/P_SHADOW.ghp");
    ASSERT_FALSE(image.rgba.empty());
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 24);
    const auto pixel = [&](int x, int y) { return pixelAt(image, x, y); };
    EXPECT_EQ(pixel(32, 12)[0], 255);  // full darkening under the middle
    EXPECT_EQ(pixel(0, 0)[3], 0);      // the corners are transparent
    EXPECT_LT(pixel(2, 12)[0], 128);   // and the rim fades out
}

TEST_F(DatagenTest, SystemSheetsHaveTheSizeTheSideStripesAssume) {
    platform::GfxDevice device;
    Renderer renderer(&device);
    struct Case {
        const char* pack;
        uint32_t width, height;
    };
    for (const Case c : {Case{"vorn_data/SYSTEM_00.ghp", 2048, 1024}, Case{"vorn_data/SYSTEM_01.ghp", 2048, 1024}}) {
        renderer.loadPack(fileOf(c.pack).string().c_str(), 0);
        EXPECT_EQ(renderer.imageInfo[0].width, c.width) << c.pack;
        EXPECT_EQ(renderer.imageInfo[0].height, c.height) << c.pack;
    }
    // Every system sheet the screens draw from has cells registered.
    for (const char* pack : {"vorn_data/SYSTEM_00.ghp", "vorn_data/SYSTEM_01.ghp", "vorn_data/kyaraselect.ghp",
                             "vorn_data/SYSTEM_02.ghp"})
        EXPECT_FALSE(spriteRegistry().sheetsForPack(pack).empty()) << pack;
}

TEST_F(DatagenTest, TheSameBytesOnEveryRunAndAKeyFileThereSurvives) {
    const ScratchFolder scratch(scratchDir("datagen"));
    const auto again = scratch / "vorn_data";
    std::filesystem::create_directories(again);
    writeBytes(again / "key.bin", {1, 2, 3, 4});
    ASSERT_EQ(runGenerator(again), 0);
    for (const std::string& path : allPackPaths()) {
        const auto name = std::filesystem::path(path).filename();
        EXPECT_EQ(readAll(dir / name), readAll(again / name)) << path;
    }
    EXPECT_EQ(readAll(again / "key.bin"), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST_F(DatagenTest, AFolderItCannotMakeEndsItWithCodeOneAndOneLineSayingSo) {
    const ScratchFolder scratch(scratchDir("datagen_no_folder"));
    writeBytes(scratch / "file", {});
    std::string longPath;  // past the longest path the system takes
    for (int i = 0; i < 25; ++i) longPath += std::string(200, 'p') + "/";
    // A file in its place, a name past the longest a folder may have, a path past the longest.
    for (const std::filesystem::path& out : {scratch / "file", scratch / std::string(300, 'n'), scratch / longPath}) {
        const std::filesystem::path errors = scratch / "errors.txt";
        const int status = runGenerator(out, errors);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << " " << out.string().size();
        std::ifstream in(errors);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        // (Only the start is shown: the paths are long.)
        EXPECT_TRUE(text == "vorn_datagen: cannot create " + out.string() + "\n") << text.substr(0, 160);
    }
}

TEST(SpriteRegistryTest, SlotSheetsReachEveryPackOfTheirSlotAndFighter) {
    SpriteRegistry registry;
    registry.add({3, "", SpriteRole::Fighter, 2, 0, {{0, 0, 10, 10, 1}}});
    registry.add({23, "", SpriteRole::Fighter, 0, 1, {{0, 0, 10, 10, 2}}});
    registry.add({70, "vorn_data/STAGE_5_0.ghp", SpriteRole::Stage, 0, 0, {{0, 0, 5, 5, 3}}});
    // Fighter C's cells of slot 3 land on J's shared sheet, which C loads there.
    EXPECT_EQ(registry.sheetsForPack("vorn_data/J_03.ghp").size(), 1u);
    EXPECT_EQ(registry.sheetsForPack("vorn_data/C_00.ghp").size(), 0u);
    EXPECT_EQ(registry.sheetsForPack("vorn_data/J_03_2.ghp").size(), 1u);
    EXPECT_EQ(registry.sheetsForPack("vorn_data/STAGE_5_0.ghp").size(), 1u);
    EXPECT_EQ(registry.sheetsForPack("vorn_data/STAGE_1_0.ghp").size(), 0u);
}

TEST(SpriteRegistryTest, APictureMarkedPaintedLastComesAfterTheCellsItOverlapsAndSizesCanBeFixed) {
    SpriteRegistry registry;
    SpriteSheetCells picture{63, "vorn_data/SYSTEM_02.ghp", SpriteRole::System, 0, 0, {{641, 543, 1282, 1024, 0}}};
    picture.paintedLast = true;
    registry.add(std::move(picture));
    registry.add({63, "vorn_data/SYSTEM_02.ghp", SpriteRole::System, 0, 0, {{1100, 900, 1574, 934, 1}}});
    const auto sheets = registry.sheetsForPack("vorn_data/SYSTEM_02.ghp");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_FALSE(sheets[0]->paintedLast);
    EXPECT_TRUE(sheets[1]->paintedLast);

    int width = 7, height = 7;
    EXPECT_FALSE(registry.fixedPackSize("vorn_data/SYSTEM_00.ghp", width, height));
    EXPECT_EQ(width, 7);
    registry.fixPackSize("vorn_data/SYSTEM_00.ghp", 2048, 1024);
    ASSERT_TRUE(registry.fixedPackSize("vorn_data/SYSTEM_00.ghp", width, height));
    EXPECT_EQ(width, 2048);
    EXPECT_EQ(height, 1024);
}

TEST_F(DatagenTest, PacksOfAFixedSizeAreWrittenAtItWithTheirNewCellsInside) {
    platform::GfxDevice device;
    Renderer renderer(&device);
    struct Fixed {
        const char* pack;
        SpriteRole role;
    };
    for (const Fixed& f : {Fixed{"vorn_data/SYSTEM_00.ghp", SpriteRole::System},
                           Fixed{"vorn_data/STAGE_1_0.ghp", SpriteRole::Stage},
                           Fixed{"vorn_data/STAGE_5_0.ghp", SpriteRole::Stage}}) {
        int width = 0, height = 0;
        EXPECT_TRUE(spriteRegistry().fixedPackSize(f.pack, width, height)) << f.pack;
        renderer.loadPack(fileOf(f.pack).string().c_str(), 0);
        EXPECT_EQ(renderer.imageInfo[0].width, 2048u) << f.pack;
        EXPECT_EQ(renderer.imageInfo[0].height, 1024u) << f.pack;
        size_t cells = 0;
        for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(f.pack))
            if (sheet->role == f.role) cells += sheet->cells.size();
        EXPECT_GT(cells, 0u) << f.pack;
    }
    // The audience sheet takes the size its figures need.
    int width = 0, height = 0;
    EXPECT_FALSE(spriteRegistry().fixedPackSize("vorn_data/Kankyaku_00.ghp", width, height));
    renderer.loadPack(fileOf("vorn_data/Kankyaku_00.ghp").string().c_str(), 0);
    EXPECT_EQ(renderer.imageInfo[0].width, 902u);
    EXPECT_EQ(renderer.imageInfo[0].height, 530u);
}

TEST_F(DatagenTest, EffectAtlasesAreWrittenAtTheirSizeWithEveryEffectCellInside) {
    platform::GfxDevice device;
    Renderer renderer(&device);
    for (int n = 0; n <= 5; ++n) {
        const std::string pack = "vorn_data/EFFECT_0" + std::to_string(n) + ".ghp";
        int width = 0, height = 0;
        ASSERT_TRUE(spriteRegistry().fixedPackSize(pack, width, height)) << pack;
        renderer.loadPack(fileOf(pack).string().c_str(), 0);
        EXPECT_EQ(renderer.imageInfo[0].width, static_cast<uint32_t>(width)) << pack;
        EXPECT_EQ(renderer.imageInfo[0].height, static_cast<uint32_t>(height)) << pack;
        size_t cells = 0;
        for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(pack))
            for (const SpriteCell& cell : sheet->cells) {
                ++cells;
                EXPECT_GE(cell.left, 0) << pack;
                EXPECT_GE(cell.top, 0) << pack;
                EXPECT_LE(cell.right, width) << pack << " cell of " << cell.label;
                EXPECT_LE(cell.bottom, height) << pack << " cell of " << cell.label;
            }
        EXPECT_GT(cells, 0u) << pack;
    }
    // The court marks' cells on the system sheet and the disc smear's on the disc sheet.
    std::set<int> labels;
    for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack("vorn_data/SYSTEM_00.ghp"))
        for (const SpriteCell& cell : sheet->cells) labels.insert(cell.label);
    for (int mark : {119, 120, 122}) EXPECT_TRUE(labels.count(mark)) << mark;
    labels.clear();
    for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack("vorn_data/DISK_01.ghp"))
        for (const SpriteCell& cell : sheet->cells) labels.insert(cell.label);
    EXPECT_TRUE(labels.count(32));
    // The projectile's body and glow.
    labels.clear();
    for (const char* pack : {"vorn_data/EFFECT_00.ghp", "vorn_data/EFFECT_03.ghp"})
        for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(pack))
            for (const SpriteCell& cell : sheet->cells) labels.insert(cell.label);
    EXPECT_TRUE(labels.count(SpriteProjectile));
    EXPECT_TRUE(labels.count(SpriteProjectileGlow));
}

TEST_F(DatagenTest, TheCreditCellsLieUnderTheEndingPictureWhichStaysWhole) {
    const std::string pack = "vorn_data/SYSTEM_02.ghp";
    int credits = 0;
    for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(pack))
        for (const SpriteCell& cell : sheet->cells)
            if ((cell.left == 1100 || cell.left == 1574) && cell.right - cell.left == 474 &&
                cell.bottom - cell.top == 34)
                ++credits;
    EXPECT_EQ(credits, 55);

    // The ending picture, (641, 543)-(1282, 1024), is opaque throughout, and
    // where the first credit column runs under it none of the lines' words
    // (pure white names, gold roles) show through it.
    const platform::Image image = imageOf(pack);
    int checked = 0;
    for (int y = 543; y < 1024; ++y)
        for (int x = 641; x < 1282; ++x) {
            const uint8_t* p = pixelAt(image, x, y);
            ASSERT_EQ(p[3], 255) << x << ", " << y;
            if (x < 1235 || y >= 986) continue;
            ++checked;
            const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
            const bool gold = p[0] == 255 && p[1] == 206 && p[2] == 84;
            ASSERT_FALSE(white || gold) << x << ", " << y;
        }
    EXPECT_GT(checked, 15000);
}

TEST(MenuScreenCellsTest, EveryCellTheMenuScreensDrawSaysWhatItShows) {
    const SpriteRegistry registry = menuScreenCells();
    size_t cells = 0;
    for (const SpriteSheetCells& sheet : registry.sheets())
        for (const SpriteCell& cell : sheet.cells) {
            ++cells;
            EXPECT_NE(cell.look.subject, CellSubject::Unknown)
                << sheet.pack << " (" << cell.left << ", " << cell.top << ")-(" << cell.right << ", " << cell.bottom
                << ")";
        }
    EXPECT_GT(cells, 150u);
}

TEST_F(DatagenTest, EveryDescribedScreenCellIsPaintedAndTheAdditiveOnesFillTheirCells) {
    std::map<std::string, platform::Image> images;
    const SpriteRegistry menuCells = menuScreenCells();
    for (const SpriteSheetCells& sheet : menuCells.sheets()) {
        if (!images.count(sheet.pack)) images[sheet.pack] = imageOf(sheet.pack);
        const platform::Image& image = images[sheet.pack];
        for (const SpriteCell& cell : sheet.cells) {
            if (cell.look.subject == CellSubject::SpareScreenCell) continue;  // no screen draws them
            size_t painted = 0, transparent = 0;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) (pixelAt(image, x, y)[3] ? painted : transparent) += 1;
            const std::string where = sheet.pack + " cell at " + std::to_string(cell.left) + ", " +
                                      std::to_string(cell.top) + " of subject " +
                                      std::to_string(static_cast<int>(cell.look.subject));
            EXPECT_GT(painted, 0u) << where;
            if (cell.look.additive) {
                EXPECT_EQ(transparent, 0u) << where;  // black where it adds nothing
            }
        }
    }
}

// The words of each menu row lie in the picture right under the row's
// highlight: the title's, the difficulty panel's and the pause menu's.
TEST_F(DatagenTest, MenuWordsLieUnderTheRowsTheirHighlightsLight) {
    for (const ScreenMenu menu : {ScreenMenu::Title, ScreenMenu::Difficulty, ScreenMenu::Pause}) {
        const ScreenMenuLayout& layout = screenMenuLayout(menu);
        const ScreenSprite& picture = layout.picture;
        const platform::Image image = imageOf(packPathsForSlot(picture.slot).front());
        const double sx = (picture.source.right - picture.source.left) / (picture.quad.right - picture.quad.left);
        const double sy = (picture.source.bottom - picture.source.top) / (picture.quad.bottom - picture.quad.top);
        // Counts the white pixels of words over a band of screen rows across
        // the row's width.
        struct Band {
            int white = 0;
        };
        const auto scan = [&](const ScreenRect& r, double top, double bottom) {
            Band band;
            const auto texelX = [&](double x) { return static_cast<int>(picture.source.left + (x - picture.quad.left) * sx); };
            const auto texelY = [&](double y) { return static_cast<int>(picture.source.top + (y - picture.quad.top) * sy); };
            for (int y = texelY(top); y < texelY(bottom); ++y)
                for (int x = texelX(r.left); x < texelX(r.right); ++x) {
                    const uint8_t* p = pixelAt(image, x, y);
                    if (p[3] == 255 && p[0] > 240 && p[1] > 240 && p[2] > 240) ++band.white;
                }
            return band;
        };
        for (int row = 0; row < kScreenMenuRows; ++row) {
            const ScreenRect& r = layout.rows[row];
            const Band inside = scan(r, r.top + 3, r.bottom - 3);
            EXPECT_GT(inside.white, 60) << layout.words[row];
            // Centred on the row, not half a row off.
            const double middle = (r.top + r.bottom) / 2;
            EXPECT_GT(scan(r, r.top, middle).white, inside.white / 3) << layout.words[row];
            EXPECT_GT(scan(r, middle, r.bottom).white, inside.white / 3) << layout.words[row];
        }
    }
}

// The pause picture doubles as the continue picture: its heading differs from
// the panel under the pause glow in red only, and the glow adds full red
// there, so under the glow only the glow's own word shows; its word stands
// on the sign's own red, not on a plain white label.
TEST_F(DatagenTest, TheContinueHeadingVanishesUnderThePauseGlow) {
    const ScreenMenuLayout& pause = screenMenuLayout(ScreenMenu::Pause);
    const ScreenSprite& picture = pause.picture;
    const platform::Image image = imageOf(packPathsForSlot(picture.slot).front());
    const ScreenRect& box = pause.headingLight;
    const uint8_t* first = pixelAt(image, static_cast<int>(picture.source.left + box.left),
                                   static_cast<int>(picture.source.top + box.top));
    int inked = 0, bright = 0, area = 0;
    for (int y = static_cast<int>(picture.source.top + box.top); y < picture.source.top + box.bottom; ++y)
        for (int x = static_cast<int>(picture.source.left + box.left); x < picture.source.left + box.right; ++x) {
            const uint8_t* p = pixelAt(image, x, y);
            ASSERT_EQ(p[3], 255);
            ASSERT_EQ(p[1], first[1]) << x << ", " << y;
            ASSERT_EQ(p[2], first[2]) << x << ", " << y;
            if (p[0] > 200) ++inked;
            bright += p[0] > 127;
            ++area;
        }
    EXPECT_GT(inked, 300);  // the heading is there
    // Heavy letters that fill the box, not a small word in its middle: the
    // letters (the rarer of light and dark) take a third of it.
    EXPECT_GT(std::min(bright, area - bright) * 3, area);
    for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(packPathsForSlot(picture.slot).front()))
        for (const SpriteCell& cell : sheet->cells) {
            if (cell.look.subject != CellSubject::ScreenPicture ||
                cell.look.id != static_cast<int>(ScreenPictureId::PauseGlow))
                continue;
            int white = 0;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) {
                    const uint8_t* p = pixelAt(image, x, y);
                    ASSERT_EQ(p[0], 255) << x << ", " << y;
                    white += p[1] == 255 && p[2] == 255;
                }
            EXPECT_GT(white, 200);  // the word
            EXPECT_LT(white * 2, (cell.right - cell.left) * (cell.bottom - cell.top));
        }
}

// Under the pause the picture lies at 0.8 over the match and the glow is
// added over its box: a fifth of the match shows through in every channel
// the glow leaves short of full. The glow's letters are full white; between
// them its field is striped far more strongly than that fifth at a pitch
// finer than the scoreboard's figures, so no patch is flat enough for a
// figure under the sign to read through it.
TEST_F(DatagenTest, ThePauseSignLeavesTheMatchUnderItNoFlatPatchToReadThrough) {
    const ScreenMenuLayout& pause = screenMenuLayout(ScreenMenu::Pause);
    const platform::Image image = imageOf(packPathsForSlot(pause.picture.slot).front());
    constexpr int kPatch = 4;
    constexpr int kFifthOfTheMatch = 51;
    int glows = 0;
    for (const SpriteSheetCells* sheet : spriteRegistry().sheetsForPack(packPathsForSlot(pause.picture.slot).front()))
        for (const SpriteCell& cell : sheet->cells) {
            if (cell.look.subject != CellSubject::ScreenPicture ||
                cell.look.id != static_cast<int>(ScreenPictureId::PauseGlow))
                continue;
            ++glows;
            int flat = 0;
            for (int y = cell.top; y + kPatch <= cell.bottom; ++y)
                for (int x = cell.left; x + kPatch <= cell.right; ++x) {
                    int lowest = 255, highest = 0;
                    bool letters = false;
                    for (int dy = 0; dy < kPatch; ++dy)
                        for (int dx = 0; dx < kPatch; ++dx) {
                            const uint8_t* p = pixelAt(image, x + dx, y + dy);
                            letters |= p[1] == 255 && p[2] == 255;
                            lowest = std::min<int>(lowest, std::min(p[1], p[2]));
                            highest = std::max<int>(highest, std::min(p[1], p[2]));
                        }
                    flat += !letters && highest - lowest <= 2 * kFifthOfTheMatch;
                }
            EXPECT_EQ(flat, 0);
        }
    EXPECT_EQ(glows, 1);
}

namespace {

// The roles whose cells the figure pictures cover; each art family adds its
// own roles here as it describes them.
constexpr SpriteRole kDescribedRoles[] = {
    SpriteRole::Fighter, SpriteRole::CutIn, SpriteRole::Disc, SpriteRole::CatchMarker, SpriteRole::Shadow,
    SpriteRole::Referee, SpriteRole::Stage, SpriteRole::Audience, SpriteRole::Effect, SpriteRole::System,
};

bool isDescribedRole(SpriteRole role) {
    return std::find(std::begin(kDescribedRoles), std::end(kDescribedRoles), role) != std::end(kDescribedRoles);
}

}  // namespace

TEST(SpriteRegistryTest, EveryCellOfTheDescribedRolesSaysWhatItShows) {
    for (const SpriteSheetCells& sheet : spriteRegistry().sheets()) {
        if (!isDescribedRole(sheet.role)) continue;
        for (const SpriteCell& cell : sheet.cells) {
            EXPECT_NE(cell.look.subject, CellSubject::Unknown)
                << "slot " << sheet.slot << " cell " << cell.left << "," << cell.top << " label " << cell.label;
        }
    }
}

TEST_F(DatagenTest, FigureCellsArePaintedInsideTheirRectanglesAndTheKeyStaysAroundThem) {
    int packsChecked = 0;
    for (const std::string& path : allPackPaths()) {
        const auto sheets = spriteRegistry().sheetsForPack(path);
        if (sheets.empty()) continue;
        const bool figuresOnly = std::all_of(sheets.begin(), sheets.end(), [](const SpriteSheetCells* s) {
            return isDescribedRole(s->role);
        });
        if (!figuresOnly) continue;
        const platform::Image image = imageOf(path);
        ASSERT_FALSE(image.rgba.empty()) << path;
        const auto alpha = [&](int x, int y) { return pixelAt(image, x, y)[3]; };
        std::vector<uint8_t> inside(static_cast<size_t>(image.width) * image.height, 0);
        for (const SpriteSheetCells* sheet : sheets)
            for (const SpriteCell& cell : sheet->cells) {
                bool painted = false;
                for (int y = cell.top; y < cell.bottom; ++y)
                    for (int x = cell.left; x < cell.right; ++x) {
                        inside[static_cast<size_t>(y) * image.width + x] = 1;
                        painted = painted || alpha(x, y) != 0;
                    }
                EXPECT_TRUE(painted) << path << " cell at " << cell.left << "," << cell.top;
            }
        int strays = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (!inside[static_cast<size_t>(y) * image.width + x] && alpha(x, y) != 0) ++strays;
        EXPECT_EQ(strays, 0) << path;
        ++packsChecked;
    }
    // C's, J's and D's sheets and portraits of both sides (32), the disc's, the
    // shadow's and the referee's three.
    EXPECT_GE(packsChecked, 37);
}
