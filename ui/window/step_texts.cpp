// Cell lists inside a sentence use the short "r6c4" form every sudoku player reads; a lone cell is
// named in words. The sentence of a removal step is followed by the digit it opens.
#include "ui/window/step_texts.h"

#include <QStringList>
#include <bit>

namespace vantrel::ui {

namespace {

using logic::Finding;
using logic::Technique;

// Joins the engine's name of each cell with ", " in the order given; an empty list gives an empty
// string.
QString ShortCells(const std::vector<int>& cells) {
    QStringList names;
    for (const int cell : cells) names << QString::fromStdString(logic::CellName(cell));
    return names.join(", ");
}

// Names houses[from] up to, but not including, houses[to], and stops early at the vector's end.
// Example: houses {2, 13} with from 1 and to 2 give only the text for house 13, which is column 5.
QString Houses(const std::vector<int>& houses, std::size_t from, std::size_t to,
               const lang::StrList& texts) {
    QStringList names;
    for (std::size_t i = from; i < to && i < houses.size(); ++i) {
        names << HouseText(houses[i], texts);
    }
    return names.join(", ");
}

// Bit d of the mask stands for digit d, so bit 0 and bits above 9 are never named. Example: mask
// 80 has bits 4 and 6 and gives "4, 6".
QString Digits(logic::Mask mask) {
    QStringList digits;
    for (int d = 1; d <= 9; ++d) {
        if (mask & (1u << d)) digits << QString::number(d);
    }
    return digits.join(", ");
}

// Picks the table row by kind. A cell left without candidates is named alone; a house with no
// place for a digit, or with the digit twice, is followed by that digit.
QString BreakageText(const logic::Breakage& b, const lang::StrList& texts) {
    switch (b.kind) {
        case logic::Breakage::Kind::NoCandidate:
            return texts[lang::kMsgExplainNoDigit].arg(CellText(b.cell, texts));
        case logic::Breakage::Kind::NoPlace:
            return texts[lang::kMsgExplainNoPlace].arg(HouseText(b.house, texts)).arg(b.digit);
        case logic::Breakage::Kind::Twice:
            return texts[lang::kMsgExplainTwice].arg(HouseText(b.house, texts)).arg(b.digit);
    }
    return {};
}

// Flattens every round, in order, into "cell=digit" pairs. The first arg puts the tried digit into
// the lowest marker, and the three-argument arg fills the next three with the cell, the pairs and
// the breakage sentence.
QString ChainText(const logic::Contradiction& told, const lang::StrList& texts) {
    QStringList then;
    for (const auto& round : told.rounds) {
        for (const auto& [cell, digit] : round) {
            then << QString("%1=%2").arg(QString::fromStdString(logic::CellName(cell))).arg(digit);
        }
    }
    return texts[lang::kMsgExplainWhyChain]
        .arg(told.digit)
        .arg(CellText(told.cell, texts), then.join(", "), BreakageText(told.breakage, texts));
}

QString WhyOf(const Finding& f, const logic::Explanation& step, const lang::StrList& texts) {
    // This is the index of the lowest set bit, so for a one-digit mask it is that digit: mask 128
    // gives 7. The set techniques name all their digits through Digits instead.
    const int digit = std::countr_zero(f.digits);
    const QString firstHouse = f.houses.empty() ? QString() : HouseText(f.houses.front(), texts);
    switch (f.technique) {
        case Technique::NakedSingle:
            return texts[lang::kMsgExplainWhyNaked].arg(CellText(f.cells.front(), texts)).arg(digit);
        case Technique::HiddenSingle:
            return texts[lang::kMsgExplainWhyHidden].arg(firstHouse).arg(digit).arg(
                CellText(f.cells.front(), texts));
        // Both take the first house and then only houses[1], through the range 1 to 2. A finding
        // with one house leaves that part empty.
        case Technique::Pointing:
        case Technique::Claiming:
            return texts[lang::kMsgExplainWhyLocked]
                .arg(firstHouse)
                .arg(digit)
                .arg(ShortCells(f.cells), Houses(f.houses, 1, 2, texts));
        case Technique::NakedPair:
        case Technique::NakedTriple:
        case Technique::NakedQuad:
            return texts[lang::kMsgExplainWhyNakedSet].arg(ShortCells(f.cells), Digits(f.digits),
                                                           firstHouse);
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
        case Technique::HiddenQuad:
            return texts[lang::kMsgExplainWhyHiddenSet].arg(ShortCells(f.cells), Digits(f.digits),
                                                            firstHouse);
        case Technique::XWing:
        case Technique::Swordfish: {
            // The houses split in halves, the first half before the digit and the rest after the
            // cells. Four houses give n = 2 (houses 0 and 1, then 2 and 3); with an odd count, the
            // extra house falls into the second half.
            const std::size_t n = f.houses.size() / 2;
            return texts[lang::kMsgExplainWhyFish]
                .arg(Houses(f.houses, 0, n, texts))
                .arg(digit)
                .arg(ShortCells(f.cells), Houses(f.houses, n, f.houses.size(), texts));
        }
        // Reads cells 0 to 2 without a check, so a wing finding must carry at least three cells.
        case Technique::XYWing:
        case Technique::XYZWing:
            return texts[lang::kMsgExplainWhyWing]
                .arg(CellText(f.cells[0], texts), CellText(f.cells[1], texts),
                     CellText(f.cells[2], texts))
                .arg(digit);
        // Any other technique is told through the step's first contradiction, or with the
        // search-only sentence when the step has none.
        default:
            return step.contradictions.empty() ? texts[lang::kMsgExplainSearchOnly]
                                               : ChainText(step.contradictions.front(), texts);
    }
}

// A sentence may open with a house or cell name, which the table writes in lower case.
QString Capitalized(QString sentence) {
    if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
    return sentence;
}

}  // namespace

// Houses 0 to 8 are rows, 9 to 17 are columns and 18 up are boxes, each numbered house % 9 + 1.
// Example: house 22 is a box, and 22 % 9 + 1 = 5, so box 5.
QString HouseText(int house, const lang::StrList& texts) {
    const int kind = house < 9 ? lang::kMsgExplainRow
                     : house < 18 ? lang::kMsgExplainColumn
                                  : lang::kMsgExplainBox;
    return texts[kind].arg(house % 9 + 1);
}

// Cells run row by row: the row is cell / 9 + 1 and the column is cell % 9 + 1. Example: cell 30
// gives row 4, column 4.
QString CellText(int cell, const lang::StrList& texts) {
    return texts[lang::kMsgExplainCell].arg(cell / 9 + 1).arg(cell % 9 + 1);
}

QString StepHeadline(const logic::Explanation& step, const lang::StrList& texts) {
    switch (step.kind) {
        case logic::StepKind::WrongDigit:
            return texts[lang::kMsgExplainWhere].arg(texts[lang::kMsgExplainWrongTitle],
                                                     CellText(step.cell, texts));
        case logic::StepKind::SearchOnly:
            return texts[lang::kMsgExplainSearch];
        case logic::StepKind::Deduce: {
            // The headline finding of a Deduce step is dereferenced without a check, so such a
            // step must have one.
            const Finding& f = *step.Headline();
            // Technique names are found by offset from the naked-single row, so the table's rows
            // must follow the order of Technique's enumerators, starting at NakedSingle.
            const QString name = texts[lang::kMsgTechNakedSingle + static_cast<int>(f.technique)];
            // A finding with houses is placed in its first house; one without houses is placed at
            // its first cell.
            const QString where = f.houses.empty() ? CellText(f.cells.front(), texts)
                                                   : HouseText(f.houses.front(), texts);
            return Capitalized(texts[lang::kMsgExplainWhere].arg(name, where));
        }
        default:
            return texts[lang::kMsgExplainNoStep];
    }
}

QString StepReason(const logic::Explanation& step, const lang::StrList& texts) {
    const QString place =
        step.cell < 0 ? QString()
                      : texts[lang::kMsgExplainPlace].arg(step.digit).arg(CellText(step.cell, texts));
    switch (step.kind) {
        case logic::StepKind::WrongDigit:
            return texts[lang::kMsgExplainWrongDigit].arg(step.digit).arg(
                CellText(step.cell, texts));
        case logic::StepKind::SearchOnly:
            return texts[lang::kMsgExplainSearchOnly] + " " + place;
        case logic::StepKind::Deduce: {
            const Finding& f = *step.Headline();
            const QString why = Capitalized(WhyOf(f, step, texts));
            // A single finding's sentence stands alone; with several findings, the sentence
            // placing step.digit at step.cell follows it.
            return step.findings.size() == 1 ? why : why + " " + place;
        }
        default:
            return texts[lang::kMsgExplainNoStep];
    }
}

}  // namespace vantrel::ui
