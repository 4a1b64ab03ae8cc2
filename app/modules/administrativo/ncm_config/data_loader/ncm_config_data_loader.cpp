/*
 * Reads a state's tax table from a shipped CSV file and puts it in place of the stored rates. The
 * whole file is parsed into insert commands before the database is touched, so a malformed line
 * stops the import with the old rates intact. Deletion and inserts then go in one batch, and the
 * source named in the file is saved to the settings only after that commit.
 */
#include "app/modules/administrativo/ncm_config/data_loader/ncm_config_data_loader.h"

#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/shared/data_loader/seed_csv.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

double ncmTaxa(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) throw FormatException(QStringLiteral("Invalid double: ") + text);
    return value;
}

}  // namespace

NcmConfigDataLoader::NcmConfigDataLoader(IAppConfigService& appConfigService)
    : appConfigService_(appConfigService) {}

NcmConfigDataLoader::Leitura NcmConfigDataLoader::ler(const QByteArray& bytes, const QString& uf) {
    QString text = QString::fromLatin1(bytes);
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.isEmpty()) throw AppException(QStringLiteral("Lista de NCMs não encontrada"));
    // The header goes by position, without looking at its content.
    lines.removeFirst();
    Leitura leitura;
    const QString agora = BaseDtoTime::toIso(BaseDtoTime::now());
    QList<QVariantList> rows;
    bool primeira = true;
    for (const QString& line : std::as_const(lines)) {
        const QStringList f = line.split(QLatin1Char(';'));
        // split returns at least one field, so f[0] exists even for the blank line after a final
        // line break. The code's length is tested before the number of fields, so "123;;0;d" is
        // skipped while "44444444;;0;d;1;2" is an error.
        if (f[0].isEmpty() || f[0].size() != 8) continue;
        if (f.size() < 13) throw FormatException(QStringLiteral("Linha inválida na tabela IBPTax: ") + line);
        // A row that lacks one of the four rates or the source is skipped whole, not filled with
        // zero.
        if (f[4].isEmpty() || f[5].isEmpty() || f[6].isEmpty() || f[7].isEmpty() || f[12].isEmpty()) continue;
        // Set only past the filters above, so a skipped row cannot supply the source.
        if (primeira) {
            leitura.fonte = f[12];
            primeira = false;
        }
        // The values follow the order of the column names below, with the state in fifth place
        // although it is not a field of the file. All rows share one creation time.
        rows.append({Uuid::v1(), agora, f[0], f[1], uf, ncmTaxa(f[4]), ncmTaxa(f[5]), ncmTaxa(f[6]), ncmTaxa(f[7])});
    }
    leitura.comandos = SeedCsv::comandos(
        QStringLiteral("ncm_config"),
        {QStringLiteral("id_ncm_config"), QStringLiteral("data_hora_criado"), QStringLiteral("codigo_ncm"),
         QStringLiteral("excecao"), QStringLiteral("sigla_estado"), QStringLiteral("valor_tributos_nacional_federal"),
         QStringLiteral("valor_tributos_importados_federal"), QStringLiteral("valor_tributos_estadual"),
         QStringLiteral("valor_tributos_municipal")},
        rows);
    return leitura;
}

void NcmConfigDataLoader::updateIbptaxFromCsvFile(const QString& uf) {
    if (uf.isNull()) throw AppException(QStringLiteral("Não foi possível encontrar a UF."));
    // The unit names a shipped file; anything but two letters could reach outside the folder.
    if (uf.size() != 2 || !uf.at(0).isLetter() || !uf.at(1).isLetter())
        throw AppException(QStringLiteral("Não foi possível encontrar a UF."));
    // For "SP" the name ends in TabelaIBPTaxSP26.2.C.csv.
    const Leitura leitura = ler(
        SeedCsv::carregarAsset(QStringLiteral("load_data/ibptax/TabelaIBPTax") + uf + QStringLiteral("26.2.C.csv")),
        uf);
    // Without this return, the batch would hold only the deletion and empty the table.
    if (leitura.comandos.isEmpty()) return;

    Batch batch;
    batch.execute(QStringLiteral("DELETE FROM ncm_config;"));
    for (const Batch::Entry& entry : leitura.comandos) batch.execute(entry.sql, entry.arguments);
    // One unit: a failure leaves the previous rates in place instead of a partial table.
    SQFLiteHelper().getDb()->commit(batch);

    // The current settings are read first, so saving them back changes the source alone.
    std::optional<AppConfigDto> config = appConfigService_.get();
    if (!config) throw AppException(QStringLiteral("Configurações do aplicativo não encontradas."));
    config->fonteNcm = leitura.fonte;
    appConfigService_.saveOrUpdate(*config);
}
