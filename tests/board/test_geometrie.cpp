// Places of the cells and shapes: the layout alone carries the mirror and the
// quarter turn, so these tests derive rows, columns and distances from the
// rectangles and never from the index formulas.

#include "board/geometrie.h"

#include <gtest/gtest.h>

#include <string>

using namespace plivarel;

namespace {

// The enumerator's value is the array index, with no range check, so Text1 to Text4 must stay
// numbered 0 to 3 in that order and a new grid needs its name added here.
const char* nomGrille(NumGrille g)
{
    static const char* const noms[] = {"Text1", "Text2", "Text3", "Text4"};
    return noms[static_cast<int>(g)];
}

// Left and top are in twips. The size is left out because the check adds the same 372 by 372 for
// each case.
struct CasPlace {
    NumGrille grille;
    int indice, left, top;
};

TEST(Geometrie, CornerCellsStandAtTheirFixedPlaces)
{
    // Two opposite corners fix both the origin and the direction of the indices. In Text1 cell 44
    // is eight steps right and four down from cell 0: 4680 + 8 * 360 = 7560 and 2040 + 4 * 360 =
    // 3480. Text2 climbs instead, 5400 - 4 * 360 = 3960. Cell 8 of Text3 shows that its first nine
    // cells run upward in one column, 5160 - 8 * 360 = 2280, before the next column starts.
    const CasPlace cas[] = {
        {NumGrille::Text1, 0, 4680, 2040}, {NumGrille::Text1, 44, 7560, 3480},
        {NumGrille::Text2, 0, 4680, 5400}, {NumGrille::Text2, 44, 7560, 3960},
        {NumGrille::Text3, 0, 360, 5160},  {NumGrille::Text3, 8, 360, 2280},
        {NumGrille::Text3, 44, 1800, 2280}, {NumGrille::Text4, 0, 3720, 5160},
        {NumGrille::Text4, 44, 2280, 2280},
    };
    for (const CasPlace& c : cas) {
        SCOPED_TRACE(std::string(nomGrille(c.grille)) + " cell " + std::to_string(c.indice));
        EXPECT_EQ(rectCellule(c.grille, c.indice), (RectTwips{c.left, c.top, 372, 372}));
    }
}

TEST(Geometrie, EveryCellOfEveryGridHasItsOwnPlaceOnThePitch)
{
    for (NumGrille g : toutesLesGrilles) {
        const RectTwips grille = rectGrille(g);
        const bool horizontale = g == NumGrille::Text1 || g == NumGrille::Text2;
        // Cells are 372 wide but only 360 apart, so neighbours overlap by 12. Eight steps plus one
        // full cell give 8 * 360 + 372 = 3252 along the long side, and four steps plus one cell
        // give 1812 along the short one.
        EXPECT_EQ(grille.width, horizontale ? 8 * 360 + 372 : 4 * 360 + 372) << nomGrille(g);
        EXPECT_EQ(grille.height, horizontale ? 4 * 360 + 372 : 8 * 360 + 372) << nomGrille(g);
        // Nine by nine holds both layouts, 5 rows of 9 and 9 rows of 5. The table is cleared for
        // each grid, since two grids may use the same row and column. Its subscripts are
        // unchecked, so placeEcran has to stay within 0 to 8.
        bool vue[9][9] = {};
        for (int i = 0; i < nbCellules; ++i) {
            const RectTwips c = rectCellule(g, i);
            EXPECT_EQ((c.left - grille.left) % pasCellule, 0);
            EXPECT_EQ((c.top - grille.top) % pasCellule, 0);
            const PlaceEcran rc = placeEcran(g, i);
            EXPECT_FALSE(vue[rc.ligne][rc.colonne]) << nomGrille(g) << " cell " << i << " shares a place";
            vue[rc.ligne][rc.colonne] = true;
        }
    }
}

TEST(Geometrie, AnswerCellsMirrorModelCellsAcrossTheAxes)
{
    // The axes are shapes with a thickness, so the mirror line is the middle of the rectangle:
    // twice the middle is 2 * top + height, or 2 * left + width for the upright axis.
    const Dessin& axe1 = dessin(Forme::Shape1);
    const Dessin& axe2 = dessin(Forme::Shape2);
    // Doubled coordinates keep the half-twip centres whole.
    const int ligneAxe1 = 2 * axe1.rect.top + axe1.rect.height;
    const int ligneAxe2 = 2 * axe2.rect.left + axe2.rect.width;
    for (int i = 0; i < nbCellules; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const RectTwips t1 = rectCellule(NumGrille::Text1, i);
        const RectTwips t2 = rectCellule(NumGrille::Text2, i);
        const RectTwips t3 = rectCellule(NumGrille::Text3, i);
        const RectTwips t4 = rectCellule(NumGrille::Text4, i);

        // Board 1: same column, centres equally far above and below the axis.
        EXPECT_EQ(t2.left, t1.left);
        // The sum is constant because Text2 climbs one step whenever Text1 goes down one. Cell 0
        // gives 2040 + 5400 and cell 44 gives 3480 + 3960, both 7440.
        EXPECT_EQ(t1.top + t2.top, 2040 + 5400);
        // For cell 0 the doubled centres are 2 * 2040 + 372 = 4452 and 2 * 5400 + 372 = 11172,
        // each 3360 away from the doubled axis at 7812.
        EXPECT_EQ(ligneAxe1 - (2 * t1.top + t1.height), (2 * t2.top + t2.height) - ligneAxe1);
        EXPECT_LT(t1.bottom(), axe1.rect.bottom());
        EXPECT_GT(t2.top, axe1.rect.top);

        // Board 2: same row, centres equally far left and right of the axis.
        EXPECT_EQ(t4.top, t3.top);
        EXPECT_EQ(t3.left + t4.left, 360 + 3720);
        EXPECT_EQ(ligneAxe2 - (2 * t3.left + t3.width), (2 * t4.left + t4.width) - ligneAxe2);
        EXPECT_LT(t3.right(), axe2.rect.right());
        EXPECT_GT(t4.left, axe2.rect.left);
    }
}

TEST(Geometrie, BoardTwoIsBoardOneGivenAQuarterTurnCounterClockwise)
{
    // Row r, column q of a 5 x 9 grid goes to column r, row 8 - q of the 9 x 5 grid.
    const std::pair<NumGrille, NumGrille> paires[] = {
        {NumGrille::Text1, NumGrille::Text3},
        {NumGrille::Text2, NumGrille::Text4},
    };
    // Both pairs must follow the same turn, otherwise model and answer would no longer face each
    // other on board 2. Cell 0 of Text1, at row 0 and column 0, lands at column 0 and row 8 of
    // Text3; cell 44, at row 4 and column 8, lands at column 4 and row 0.
    for (const auto& [avant, apres] : paires) {
        for (int i = 0; i < nbCellules; ++i) {
            const PlaceEcran a = placeEcran(avant, i);
            const PlaceEcran b = placeEcran(apres, i);
            EXPECT_EQ(b.colonne, a.ligne) << nomGrille(apres) << " cell " << i;
            EXPECT_EQ(b.ligne, 8 - a.colonne) << nomGrille(apres) << " cell " << i;
        }
    }
    // Line 4, the line of indices 36 to 44, lies next to the axis in every grid.
    EXPECT_EQ(placeEcran(NumGrille::Text1, 36).ligne, 4);
    // Text2 lies below its axis, so its nearest row is the top one, 0, where Text1 has 4. Text3
    // and Text4 differ in the same way by column.
    EXPECT_EQ(placeEcran(NumGrille::Text2, 36).ligne, 0);
    EXPECT_EQ(placeEcran(NumGrille::Text3, 36).colonne, 4);
    EXPECT_EQ(placeEcran(NumGrille::Text4, 36).colonne, 0);
}

TEST(Geometrie, PixelAtACellCentreHitsThatCellOnly)
{
    for (NumGrille g : toutesLesGrilles) {
        for (int i = 0; i < nbCellules; ++i) {
            const RectPixels p = versPixels(rectCellule(g, i));
            // The middle of a cell is about 12 pixels from its edges, well clear of the overlap,
            // which is less than a pixel wide. The expected index therefore does not depend on how
            // ties are settled.
            const int x = p.x + p.w / 2;
            const int y = p.y + p.h / 2;
            EXPECT_EQ(celluleSousPixel(g, x, y), i) << nomGrille(g) << " cell " << i;
            for (NumGrille autre : toutesLesGrilles) {
                if (autre != g) {
                    EXPECT_EQ(celluleSousPixel(autre, x, y), -1) << nomGrille(autre) << " under "
                                                                 << nomGrille(g) << " cell " << i;
                }
            }
        }
    }
}

TEST(Geometrie, PixelOutsideEveryCellHitsNone)
{
    struct CasHors {
        const char* lieu;
        int x, y; // pixels
    };
    // Positions are twips divided by 15, rounded down. Left and top edges divide exactly, so one
    // pixel less is already outside. Right and bottom edges do not: 7932 / 15 gives 528, a pixel
    // that still begins inside Text1, and adding 1 gives 529, which begins at 7935. The axis
    // points use the middles, 3906 and 2226, which lie in the 108-twip gaps.
    const CasHors cas[] = {
        {"window corner", 0, 0},
        {"left of Text1", 4680 / 15 - 1, 2040 / 15 + 5},
        {"above Text1", 4680 / 15 + 5, 2040 / 15 - 1},
        {"right of Text1", 7932 / 15 + 1, 2040 / 15 + 5},
        {"axis gap of board 1", 4680 / 15 + 5, 3906 / 15},
        {"axis gap of board 2", 2226 / 15, 5160 / 15 + 5},
        {"below Text2", 4680 / 15 + 5, 5772 / 15 + 1},
        {"left of Text3", 360 / 15 - 1, 5160 / 15 + 5},
        {"above Text3 and Text4", 2280 / 15 + 5, 2280 / 15 - 1},
        {"right of Text4", 4092 / 15 + 1, 5160 / 15 + 5},
        {"far corner", 8412 / 15 - 1, 6204 / 15 - 1},
    };
    // Each point is tried on all four grids, not just on the one its label names, so a point that
    // misses one grid must not fall into another.
    for (const CasHors& c : cas)
        for (NumGrille g : toutesLesGrilles)
            EXPECT_EQ(celluleSousPixel(g, c.x, c.y), -1) << c.lieu << ", " << nomGrille(g);
}

TEST(Geometrie, GridShowsNoGapBetweenItsCellsInPixels)
{
    for (NumGrille g : toutesLesGrilles) {
        const RectPixels r = versPixels(rectGrille(g));
        // The scan covers the whole pixel rectangle of the grid, where rounding to pixels could
        // open a seam between neighbours. ASSERT ends the test at the first hole instead of
        // reporting every pixel of a seam.
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                ASSERT_NE(celluleSousPixel(g, x, y), -1) << nomGrille(g) << " pixel " << x << "," << y;
    }
}

TEST(Geometrie, OverlapOfTwoNeighboursBelongsToTheHigherIndex)
{
    // The left edge of cell 1 of Text1 lies over the right edge of cell 0.
    const RectPixels c0 = versPixels(rectCellule(NumGrille::Text1, 0));
    const RectPixels c1 = versPixels(rectCellule(NumGrille::Text1, 1));
    // Without a shared pixel column the next check would prove nothing about ties, so the test
    // stops here if rounding has removed the overlap.
    ASSERT_LT(c1.x, c0.x + c0.w);
    EXPECT_EQ(celluleSousPixel(NumGrille::Text1, c1.x, c0.y + 5), 1);
    // Cell 0 spans 4680 up to 5052 and cell 1 starts at 5040, so 5040 lies in both and must go to
    // cell 1. One twip to the left, 5039 lies in cell 0 alone.
    EXPECT_EQ(celluleSousTwips(NumGrille::Text1, 5040, 2050), 1);
    EXPECT_EQ(celluleSousTwips(NumGrille::Text1, 5039, 2050), 0);
}

TEST(Geometrie, FramesAndAxesFitTheGrids)
{
    const RectTwips s1 = dessin(Forme::Shape1).rect, s2 = dessin(Forme::Shape2).rect;
    const RectTwips s3 = dessin(Forme::Shape3).rect, s4 = dessin(Forme::Shape4).rect;
    const RectTwips s5 = dessin(Forme::Shape5).rect, s6 = dessin(Forme::Shape6).rect;
    const RectTwips t1 = rectGrille(NumGrille::Text1), t2 = rectGrille(NumGrille::Text2);
    const RectTwips t3 = rectGrille(NumGrille::Text3), t4 = rectGrille(NumGrille::Text4);
    const RectTwips ligne4Text1 = rectCellule(NumGrille::Text1, 36);
    const RectTwips ligne4Text2 = rectCellule(NumGrille::Text2, 36);
    const RectTwips ligne4Text3 = rectCellule(NumGrille::Text3, 36);
    const RectTwips ligne4Text4 = rectCellule(NumGrille::Text4, 36);

    // Both values are plain twips worked out when the table is filled, and the text serves as the
    // failure message.
    struct Regle {
        const char* regle;
        int obtenu, attendu;
    };
    const Regle regles[] = {
        // Board 1.
        {"Shape1 shares the left edge of Shape3", s1.left, s3.left},
        {"Shape4 shares the left edge of Shape3", s4.left, s3.left},
        {"Shape1 shares the width of Shape3", s1.width, s3.width},
        {"Shape4 shares the width of Shape3", s4.width, s3.width},
        {"Shape3 bottom is the bottom of line 4 of Text1", s3.bottom(), ligne4Text1.bottom()},
        {"Shape4 top is the top of line 4 of Text2", s4.top, ligne4Text2.top},
        {"the lines next to axis 1 stand 108 apart", ligne4Text2.top - ligne4Text1.bottom(), 108},
        {"Shape1 reaches 12 into line 4 of Text1", ligne4Text1.bottom() - s1.top, 12},
        {"Shape1 reaches 12 into line 4 of Text2", s1.bottom() - ligne4Text2.top, 12},
        {"Shape3 reaches 240 left of Text1", t1.left - s3.left, 240},
        {"Shape3 reaches 240 right of Text1", s3.right() - t1.right(), 240},
        {"Shape3 reaches 360 above Text1", t1.top - s3.top, 360},
        {"Shape4 reaches 240 left of Text2", t2.left - s4.left, 240},
        {"Shape4 reaches 240 right of Text2", s4.right() - t2.right(), 240},
        {"Shape4 reaches 360 below Text2", s4.bottom() - t2.bottom(), 360},
        // Board 2.
        {"Shape6 shares the top edge of Shape5", s6.top, s5.top},
        {"Shape6 shares the height of Shape5", s6.height, s5.height},
        {"Shape2 reaches 120 above the frames", s5.top - s2.top, 120},
        {"Shape2 reaches 120 below the frames", s2.bottom() - s5.bottom(), 120},
        {"Shape5 right is the right of line 4 of Text3", s5.right(), ligne4Text3.right()},
        {"Shape6 left is the left of line 4 of Text4", s6.left, ligne4Text4.left},
        {"the columns next to axis 2 stand 108 apart", ligne4Text4.left - ligne4Text3.right(), 108},
        {"Shape2 reaches 12 into line 4 of Text3", ligne4Text3.right() - s2.left, 12},
        {"Shape2 reaches 12 into line 4 of Text4", s2.right() - ligne4Text4.left, 12},
        {"Shape5 reaches 360 above Text3", t3.top - s5.top, 360},
        {"Shape5 reaches 360 below Text3", s5.bottom() - t3.bottom(), 360},
        {"Shape5 reaches 240 left of Text3", t3.left - s5.left, 240},
        {"Shape6 reaches 360 above Text4", t4.top - s6.top, 360},
        {"Shape6 reaches 360 below Text4", s6.bottom() - t4.bottom(), 360},
        {"Shape6 reaches 240 right of Text4", s6.right() - t4.right(), 240},
    };
    // EXPECT lets the loop go on, so one run lists every broken rule.
    for (const Regle& r : regles)
        EXPECT_EQ(r.obtenu, r.attendu) << r.regle;

    // Everything lies inside the client area.
    for (const Dessin& d : formes) {
        EXPECT_GE(d.rect.left, 0);
        // A shape may end exactly on the edge of the client area, hence the comparison that
        // accepts equality.
        EXPECT_LE(d.rect.right(), largeurClient);
        EXPECT_LE(d.rect.bottom(), hauteurClient);
    }
}

} // namespace
