// Objects are looked up once, when the window links; a switch then only sets properties. Keys
// with wildcards are looked up again at each switch, since what they name may be made on demand.
// Fonts change the family alone and only when it differs, so a switch between two languages that
// name no font costs nothing, and sizes and weights stay as the window set them.
#include "ui/window_translator.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include "ui/anchored_label.h"

namespace vantrel::ui {

namespace {

using lang::Section;

// The first matching kind wins, so the order of the checks matters. A widget that is none of these
// kinds and not a window gets nothing.
void SetCaption(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* anchored = dynamic_cast<AnchoredLabel*>(object)) {
        anchored->setText(text);  // keeps its anchored edge
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}

// Actions and widgets take the text as their tooltip; any other object is skipped.
void SetHint(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setToolTip(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setToolTip(text);
    }
}

// Widgets are tried first, then actions; any other object keeps its font.
void SetFontFamily(QObject* object, const QString& family) {
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (widget->font().family() == family) return;
        QFont font = widget->font();
        font.setFamily(family);
        widget->setFont(font);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        if (action->font().family() == family) return;
        QFont font = action->font();
        font.setFamily(family);
        action->setFont(font);
    }
}

bool IsPattern(const QString& key) {
    return key.contains('*') || key.contains('?');
}

}  // namespace

// A plain matcher keeps the regular-expression engine out of the start.
bool WildcardMatches(QStringView name, QStringView pattern) {
    // An empty pattern matches only an empty name.
    if (pattern.isEmpty()) return name.isEmpty();
    // A star tries every split, from matching nothing to taking the whole rest of the name.
    // Example: "sb*" against "sbUpdate" matches s and b, then the star succeeds once it has
    // skipped all six remaining letters.
    if (pattern.front() == '*') {
        for (qsizetype skip = 0; skip <= name.size(); ++skip) {
            if (WildcardMatches(name.mid(skip), pattern.mid(1))) return true;
        }
        return false;
    }
    // Otherwise exactly one character must match: "?" takes any character, and any other pattern
    // character must be equal, with case counting.
    if (name.isEmpty() || (pattern.front() != '?' && pattern.front() != name.front())) {
        return false;
    }
    return WildcardMatches(name.mid(1), pattern.mid(1));
}

WindowTranslator::WindowTranslator(QWidget* window, lang::Dispatcher& dispatcher,
                                   const QStringList& tables)
    : QObject(window), window_(window), dispatcher_(&dispatcher) {
    setObjectName("siLang");
    // Tables are held in the order given, and that order decides which table's font row wins in
    // Translate.
    for (const QString& name : tables) tables_.push_back(&lang::TranslationTable::Get(name));
    // Clears the pointer when the dispatcher emits destroying, so the destructor does not unlink
    // from it.
    connect(&dispatcher, &lang::Dispatcher::destroying, this, [this] { dispatcher_ = nullptr; });
}

WindowTranslator::~WindowTranslator() {
    if (dispatcher_ != nullptr) dispatcher_->Unlink(this);
}

void WindowTranslator::BindList(const QString& name, lang::StrList& list) {
    // The list is captured by reference, so it must outlive every later Translate; binding a name
    // again replaces the earlier binding.
    lists_[name] = [&list](int row, const QString& text) { list.setRow(row, text); };
}

void WindowTranslator::BindList(const QString& name,
                                std::function<void(int row, const QString& text)> apply) {
    lists_[name] = std::move(apply);
}

// The window's own name gives the window, a pattern gives every descendant whose name matches, and
// a plain key gives one descendant of that name. A window already destroyed gives nothing.
QList<QPointer<QObject>> WindowTranslator::Resolve(const lang::TranslationEntry& entry) const {
    QList<QPointer<QObject>> objects;
    if (window_ == nullptr) return objects;
    if (entry.key == window_->objectName()) {
        objects.append(window_.data());
    } else if (IsPattern(entry.key)) {
        for (QObject* object : window_->findChildren<QObject*>()) {
            if (WildcardMatches(object->objectName(), entry.key)) objects.append(object);
        }
    } else if (QObject* object = window_->findChild<QObject*>(entry.key)) {
        objects.append(object);
    }
    return objects;
}

void WindowTranslator::Link() {
    // A second call does nothing, so entries are resolved once.
    if (linked_) return;
    linked_ = true;
    for (const lang::TranslationTable* table : tables_) {
        for (const lang::TranslationEntry& entry : table->entries()) {
            // List rows are kept with no objects, and their setter is looked up at each Translate,
            // so BindList may also come after Link.
            if (entry.section == Section::List) {
                targets_.push_back({&entry, {}});
                continue;
            }
            // The family first held for a font key is the entry's kGerman cell.
            if (entry.section == Section::Font) fonts_[entry.key] = entry.Cell(lang::kGerman);
            Target target{&entry, Resolve(entry), IsPattern(entry.key)};
            // An entry whose key names nothing at link time is dropped, unless it is a pattern
            // that may match widgets made later.
            if (!target.objects.isEmpty() || target.pattern) targets_.push_back(std::move(target));
        }
    }
    if (dispatcher_ != nullptr) dispatcher_->Link(this);
}

// Empty for a key that no font row names.
QString WindowTranslator::FontFamily(const QString& key) const {
    const auto it = fonts_.find(key);
    return it == fonts_.end() ? QString() : it->second;
}

void WindowTranslator::Translate(int language) {
    for (Target& target : targets_) {
        const lang::TranslationEntry& entry = *target.entry;
        const QString cell = entry.Cell(language);
        // An empty cell skips the entry, so the object keeps whatever the previous language gave
        // it.
        if (cell.isEmpty()) continue;
        if (target.pattern) target.objects = Resolve(entry);
        if (entry.section == Section::List) {
            const auto list = lists_.find(entry.key);
            if (list != lists_.end()) list->second(entry.row, cell);
            continue;
        }
        for (QObject* object : target.objects) {
            // A QPointer becomes null when its object is destroyed after being resolved; such
            // objects are skipped.
            if (object == nullptr) continue;
            switch (entry.section) {
                case Section::Caption:
                    SetCaption(object, cell);
                    break;
                case Section::Hint:
                    SetHint(object, cell);
                    break;
                case Section::Font:
                    SetFontFamily(object, cell);
                    break;
                case Section::List:
                    break;
            }
        }
    }
    // Refreshes the held families: the first table with a font row for the key supplies it. An
    // empty cell keeps the family already held, so FontFamily reports the last language that named
    // one.
    for (auto& [key, family] : fonts_) {
        const lang::TranslationEntry* entry = nullptr;
        for (const lang::TranslationTable* table : tables_) {
            if ((entry = table->Find(Section::Font, key)) != nullptr) break;
        }
        if (entry != nullptr && !entry->Cell(language).isEmpty()) family = entry->Cell(language);
    }
}

}  // namespace vantrel::ui
