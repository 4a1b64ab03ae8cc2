#include "app/shared/utils/txt_utils.h"

#include <QDir>
#include <QFile>

#include "app/shared/utils/export_target.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/safe_file_name.h"

void TxtUtils::exportar(const QString& file, const QString& name) {
    exportar(file, name, ExportTarget::processEnvironment());
}

void TxtUtils::exportar(const QString& file, const QString& name, ShareEnvironment& environment) {
    if (!ExportTarget::choose(file, name, environment,
                                 QStringLiteral("Não foi possível obter o contexto para solicitação do modo de "
                                                "compartilhamento.")))
        return;
    const QString folder =
        environment.askFolder ? environment.askFolder(QStringLiteral("Selecione o local de destino")) : QString();
    if (folder.isEmpty()) return;
    // The name may come from the operator or a record: it must stay a name inside the folder.
    const QString target = QDir(folder).filePath(SafeFileName::of(name));
    if (QFile::exists(target) && !QFile::remove(target))
        throw AppException(QStringLiteral("Não foi possível substituir o arquivo ") + target);
    if (!QFile::copy(file, target)) throw AppException(QStringLiteral("Não foi possível salvar o arquivo em ") + target);
    if (environment.showOpenFile) environment.showOpenFile(target);
}
