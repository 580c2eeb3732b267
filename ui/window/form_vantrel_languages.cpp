// The main window's languages: its translator, the six language actions' Execute and Update
// handlers, the caption that carries the version, and the about box.
#include <memory>

#include "lang/languages.h"
#include "ui/dialogs/about_box.h"
#include "ui/version_record.h"
#include "ui/window/form_vantrel.h"

namespace vantrel::ui {

void TFormVantrel::BuildLanguages() {
    siLang = new WindowTranslator(this, dtm_.siLangDispatcher, {"form_vantrel", "strlist"});
    siLang->BindList("StrList", StrList);
    siLang->Link();
}

void TFormVantrel::ActLanguageExecute(int language) {
    sHelp = lang::LanguageAt(language).helpDocument;
    dtm_.siLangDispatcher.setActive(language);
    ComposeCaption();  // also when the language was already active
}

void TFormVantrel::ActLanguageUpdate(int language) {
    const bool enabled = dtm_.siLangDispatcher.active() != language;
    QAction* action = LanguageActions[static_cast<std::size_t>(language - 1)];
    if (action->isEnabled() != enabled) action->setEnabled(enabled);
}

void TFormVantrel::ComposeCaption() {
    setWindowTitle("Vantrel (" + StrList[lang::kMsgVersion] + " " + VersionText() + ")");
}

void TFormVantrel::ActionAboutExecute() {
    const auto box = std::make_unique<TAboutBox>(dtm_.siLangDispatcher);
    box->exec();
}

}  // namespace vantrel::ui
