// The translator of one window: applies the window's translation tables (captions, hints, fonts
// and string lists) for a language, and links the window to the language dispatcher so it follows
// every switch. A window makes one while it is built, binds its string lists, then links.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "lang/dispatcher.h"
#include "lang/strlist.h"
#include "lang/translation_table.h"

namespace vantrel::ui {

// Whether an object name matches a key with wildcards: `?` is any one character, `*` any run.
bool WildcardMatches(QStringView name, QStringView pattern);

class WindowTranslator : public QObject, public lang::LinkedWindow {
    Q_OBJECT
public:
    // `tables` names files in lang/data/ without ".tsv". Entries are keyed by object name: the
    // window's own name, or the name of a widget or action inside it.
    WindowTranslator(QWidget* window, lang::Dispatcher& dispatcher, const QStringList& tables);
    ~WindowTranslator() override;

    // Rows of the list entries "name/N" go into this list, or to this handler.
    void BindList(const QString& name, lang::StrList& list);
    void BindList(const QString& name, std::function<void(int row, const QString& text)> apply);

    // Finds the entries' objects in the window as it now stands, links to the dispatcher and
    // translates into the active language at once. Call once, when the window is built.
    void Link();

    // The family the languages so far give a font entry: its German cell until a language names
    // another. Objects made on demand (a window, a candidate panel) take it when they are made.
    QString FontFamily(const QString& key) const;

    // Applies every entry's cell for `language`; an empty cell keeps the current value.
    void Translate(int language) override;

private:
    struct Target {
        const lang::TranslationEntry* entry;
        QList<QPointer<QObject>> objects;
        bool pattern = false;  // a key with ? or *, looked up again at each switch
    };

    QList<QPointer<QObject>> Resolve(const lang::TranslationEntry& entry) const;

    QPointer<QWidget> window_;
    QPointer<lang::Dispatcher> dispatcher_;
    std::vector<const lang::TranslationTable*> tables_;
    std::vector<Target> targets_;
    std::map<QString, std::function<void(int, const QString&)>> lists_;
    std::map<QString, QString> fonts_;  // font key -> family the languages so far give it
    bool linked_ = false;
};

}  // namespace vantrel::ui
