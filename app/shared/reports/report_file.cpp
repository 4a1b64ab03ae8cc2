/*
 * Names a report's file and writes it to the temporary folder; gravar builds the name and passes
 * it to gravarComo, which also takes names made elsewhere.
 */
#include "app/shared/reports/report_file.h"

#include <QSaveFile>

#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/safe_file_name.h"

QString ReportFile::nome(const QString& title, const QString& padraoHora, const QString& extensao) {
    // "Contas a receber" at 22:15:03 on 14/12/2026, with yyyyMMddHHmmss and ".pdf", gives
    // contas_a_receber20261214221503.pdf.
    QString base = title.toLower();
    base.replace(u' ', u'_');
    base.replace(u'/', u'_');
    base.replace(u'\\', u'_');
    return base + Clock::current().now().toString(padraoHora) + extensao;
}

QString ReportFile::gravar(const QString& title, const QString& padraoHora, const QString& extensao,
                           const QByteArray& conteudo) {
    return gravarComo(nome(title, padraoHora, extensao), conteudo);
}

QString ReportFile::gravarComo(const QString& nome, const QByteArray& conteudo) {
    // A name carries record ids and titles that came from outside; it never leaves the folder.
    const QString caminho = getCustomTemporaryDirectory() + SafeFileName::of(nome);
    QSaveFile arquivo(caminho);
    // QSaveFile replaces the target only on commit, so a short write leaves an earlier file of
    // that name as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw AppException(QStringLiteral("Não foi possível salvar o arquivo ") + caminho);
    return caminho;
}
