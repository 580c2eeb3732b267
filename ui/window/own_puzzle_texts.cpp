// The reader's refusals carry numbers, never words, so each is worded here at the moment it is
// shown, in the language then active.
#include "ui/window/own_puzzle_texts.h"

namespace vantrel::ui {

namespace {

// Printable ASCII other than space is shown in quotes, as 'x'; anything else as a code point in
// upper-case hex of at least four digits: a tab is U+0009, 0x1F600 is U+1F600.
QString CharacterName(char32_t c) {
    if (c > 0x20 && c < 0x7F) return "'" + QString(QChar(static_cast<char16_t>(c))) + "'";
    return "U+" + QString("%1").arg(static_cast<uint>(c), 4, 16, QChar('0')).toUpper();
}

}  // namespace

QString RefusalReason(const Refusal& refusal, const lang::StrList& texts) {
    using lang::Msg;
    switch (refusal.kind) {
        case RefusalKind::LineTooLong:
            return texts[lang::kMsgRefusedLineTooLong].arg(refusal.count);
        case RefusalKind::BadCharacter:
            return texts[lang::kMsgRefusedCharacter].arg(CharacterName(refusal.character));
        case RefusalKind::WrongLength:
            return texts[lang::kMsgRefusedCells].arg(refusal.count);
        case RefusalKind::ShortGrid:
            return texts[lang::kMsgRefusedShortGrid].arg(refusal.count);
        case RefusalKind::Clash: {
            // The house picks the message; each clash message takes the digit, then the index of
            // the house.
            const Msg row = refusal.house == House::Row      ? lang::kMsgRefusedClashRow
                            : refusal.house == House::Column ? lang::kMsgRefusedClashColumn
                                                             : lang::kMsgRefusedClashBox;
            return texts[row].arg(refusal.digit).arg(refusal.index);
        }
        case RefusalKind::NoSolution:
            return texts[lang::kMsgRefusedNoSolution];
        case RefusalKind::ManySolutions:
            return texts[lang::kMsgRefusedManySolutions];
        case RefusalKind::Duplicate:
            return texts[lang::kMsgRefusedDuplicate].arg(refusal.count);
        case RefusalKind::Unsettled:
            return texts[lang::kMsgRefusedUnsettled].arg(refusal.count);
    }
    // A kind the switch does not handle gives an empty reason.
    return {};
}

QString RefusalLine(const Refusal& refusal, const lang::StrList& texts) {
    // The line number comes first, then the reason in the same language.
    return texts[lang::kMsgRefusedLine].arg(refusal.line).arg(RefusalReason(refusal, texts));
}

QString TextProblemText(TextProblem problem, const ReaderLimits& limits,
                        const lang::StrList& texts) {
    switch (problem) {
        case TextProblem::TooLarge:
            // The limit is shown in whole mebibytes: a maxBytes of 8388608 shows as 8, and any
            // rest below a mebibyte is dropped.
            return texts[lang::kMsgTextTooLarge].arg(limits.maxBytes >> 20);
        case TextProblem::Binary:
            return texts[lang::kMsgTextBinary];
        case TextProblem::Utf16:
            return texts[lang::kMsgTextUtf16];
        case TextProblem::NotUtf8:
            return texts[lang::kMsgTextNotUtf8];
    }
    return {};
}

QString Sentence(const QString& reason) {
    // An empty reason stays empty rather than becoming a lone full stop.
    if (reason.isEmpty()) return reason;
    // "digit 5 twice" becomes "Digit 5 twice.": first letter raised, full stop added.
    return reason.left(1).toUpper() + reason.mid(1) + ".";
}

}  // namespace vantrel::ui
