#pragma once

class QCoreApplication;

// Qt's own texts (file pickers, the context menus of text fields, standard buttons) in
// Brazilian Portuguese, like the rest of the application.
namespace QtTranslations {

// Loads Qt's pt_BR catalogue from where the system keeps Qt's translations and installs it on
// `application`, which owns it. False, with a line in the log, when the catalogue is missing:
// the application still runs, with Qt's English texts.
bool install(QCoreApplication& application);

}  // namespace QtTranslations
