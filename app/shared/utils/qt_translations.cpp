#include "app/shared/utils/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/shared/utils/logger.h"

namespace QtTranslations {

bool install(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" is the catalogue that pulls in every Qt module's own (qtbase, qtmultimedia, ...).
    if (!translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qt"), QStringLiteral("_"),
                          folder)) {
        delete translator;
        Logger::saveLogFile(QStringLiteral("Traduções do Qt para pt_BR não encontradas em %1.").arg(folder));
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace QtTranslations
