/*
 * Asks where the file should go and, when the answer is a folder of this computer, copies it
 * there, replacing a file of the same name. The shorter overload does the same with the process's
 * own environment.
 */
#include "app/shared/utils/txt_utils.h"

#include <QDir>
#include <QFile>

#include "app/shared/utils/export_target.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/safe_file_name.h"

QCoro::Task<> TxtUtils::exportar(QString file, QString name) {
    co_await exportar(file, name, ExportTarget::processEnvironment());
}

// The strings are held by value across the suspensions, but the environment is a reference and
// must outlive the task.
QCoro::Task<> TxtUtils::exportar(QString file, QString name, ShareEnvironment& environment) {
    const bool here = co_await ExportTarget::choose(file, name, environment,
                                 QStringLiteral("Não foi possível obter o contexto para solicitação do modo de "
                                                "compartilhamento."));
    if (!here) co_return;
    QString folder;
    if (environment.askFolder) folder = co_await environment.askFolder(QStringLiteral("Selecione o local de destino"));
    // An empty folder also results when the environment has no folder picker.
    if (folder.isEmpty()) co_return;
    // The name may come from the operator or a record: it must stay a name inside the folder.
    const QString target = QDir(folder).filePath(SafeFileName::of(name));
    // QFile::copy() refuses to overwrite, so an existing file must go first.
    if (QFile::exists(target) && !QFile::remove(target))
        throw AppException(QStringLiteral("Não foi possível substituir o arquivo ") + target);
    if (!QFile::copy(file, target)) throw AppException(QStringLiteral("Não foi possível salvar o arquivo em ") + target);
    if (environment.showOpenFile) environment.showOpenFile(target);
}
