/*
 * Sums up which features an installation has switched on and when some were last used, as one JSON
 * object for logging. fetch takes three texts from the device map given at construction, the tax
 * number from the company repository and the rest straight from the database by SQL. The helpers
 * turn a missing key, row or value into empty text or false, so an installation without those
 * settings still gives a complete summary. Results are kept in fields, and toMap writes them out.
 */
#include "app/modules/app_config/data_loader/log_info_loader.h"

#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace log_info_loader {

// Sale kinds and payment form the summary asks about (stored integers of the sale model).
constexpr int kTipoVendaDelivery = 2;
constexpr int kTipoVendaAtendimento = 3;
constexpr int kFormaPagamentoPix = 3;
// `config_mesas_comandas.tipo_atendimento`: 0 (or null) serves by tables, 1 by tabs.
constexpr int kAtendimentoComandas = 1;

QString textoDeviceInfo(const nlohmann::ordered_json& map, const char* key) {
    const auto found = map.find(key);
    // A key that holds something other than text counts as missing, so a number gives empty text
    // instead of a JSON type exception.
    if (found == map.end() || !found->is_string()) return {};
    return QString::fromStdString(found->get<std::string>());
}

// The single live row of a settings table, or none. Table and columns are code constants.
std::optional<SqlRow> linhaViva(DatabaseExecutor& db, const QString& table, const QString& columns) {
    // Names cannot be bound as SQL parameters and are placed in the text instead. Columns fill %1
    // and the table %2, the reverse of the function's parameter order.
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT %1 FROM %2 WHERE data_hora_deletado IS NULL LIMIT 1").arg(columns, table));
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

// False for a missing row and also for a null column, since a null value converts to 0.
bool flag(const std::optional<SqlRow>& row, const QString& column) {
    return row && row->value(column).toInt() != 0;
}

}  // namespace log_info_loader

LogInfoLoader::LogInfoLoader(nlohmann::ordered_json deviceInfo,
                             std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository)
    : deviceInfo_(std::move(deviceInfo)), dadosEmpresaRepository_(std::move(dadosEmpresaRepository)) {}

// The creation time of the newest row whose column holds the value: `venda`, `tipo_venda` and 2
// give the latest delivery sale. Only the value is bound; the two names go into the SQL text, so
// they must be constants of the code.
QString LogInfoLoader::ultimaCriacao(DatabaseExecutor& db, const QString& table, const QString& column,
                                     int value) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY data_hora_criado DESC LIMIT 1").arg(table, column),
        {value});
    if (rows.isEmpty()) return {};
    const QDateTime criado = DateTimeUtils::parseIfNotNull(rows.first().value(QStringLiteral("data_hora_criado")).toString());
    // No matching row and an unreadable time both end as empty text. Milliseconds take three
    // digits, so 7 ms is written as .007.
    return criado.isValid() ? criado.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QString();
}

nlohmann::ordered_json LogInfoLoader::fetch() {
    appVersion_ = log_info_loader::textoDeviceInfo(deviceInfo_, "appVersion");
    operationalSystem_ = log_info_loader::textoDeviceInfo(deviceInfo_, "operationalSystem");
    serialDispositivo_ = log_info_loader::textoDeviceInfo(deviceInfo_, "serial");

    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaRepository_->get();
    cnpj_ = empresa ? empresa->cpfCnpj : QString();

    auto db = SQFLiteHelper().getDb();
    // Both columns are read in one query because the second flag depends on the first.
    const auto nfe = log_info_loader::linhaViva(*db, QStringLiteral("config_nfe"), QStringLiteral("nfc_habilitada, ultimo_numero_nfe"));
    nfceHabilitado_ = log_info_loader::flag(nfe, QStringLiteral("nfc_habilitada"));
    // The order of the test matters: the flag is true only when a row exists, so `nfe` is not
    // dereferenced without one. Enabled with a last number of 0 gives nfceHabilitado true and
    // nfeConfigurado false.
    nfeConfigurado_ = nfceHabilitado_ && nfe->value(QStringLiteral("ultimo_numero_nfe")).toLongLong() > 0;
    ifoodHabilitado_ = log_info_loader::flag(log_info_loader::linhaViva(*db, QStringLiteral("config_ifood"), QStringLiteral("ifood_habilitado")),
                            QStringLiteral("ifood_habilitado"));
    qrCodePixHabilitado_ = log_info_loader::flag(log_info_loader::linhaViva(*db, QStringLiteral("config_pix"), QStringLiteral("caixa_habilitado")),
                                QStringLiteral("caixa_habilitado"));
    impressoraHabilitado_ =
        log_info_loader::flag(log_info_loader::linhaViva(*db, QStringLiteral("impressora_config"), QStringLiteral("impressora_habilitada")),
             QStringLiteral("impressora_habilitada"));

    deliveryUltimo_ = ultimaCriacao(*db, QStringLiteral("venda"), QStringLiteral("tipo_venda"), log_info_loader::kTipoVendaDelivery);
    // Looks at the payments table, not at the sales, so the time is that of the payment row.
    pixUltimo_ = ultimaCriacao(*db, QStringLiteral("venda_forma_pagamento"), QStringLiteral("forma_pagamento"),
                               log_info_loader::kFormaPagamentoPix);
    atendimentoUltimaVenda_ =
        ultimaCriacao(*db, QStringLiteral("venda"), QStringLiteral("tipo_venda"), log_info_loader::kTipoVendaAtendimento);

    const auto mesasComandas = log_info_loader::linhaViva(*db, QStringLiteral("config_mesas_comandas"),
                                         QStringLiteral("habilitado, tipo_atendimento"));
    mesasComandasHabilitado_ = log_info_loader::flag(mesasComandas, QStringLiteral("habilitado"));
    // Without a settings row neither count is taken, and a first load reports both as null.
    if (mesasComandas) {
        // A null type converts to 0 and so means tables.
        const bool porComandas = mesasComandas->value(QStringLiteral("tipo_atendimento")).toInt() == log_info_loader::kAtendimentoComandas;
        const QString table = porComandas ? QStringLiteral("comanda_config") : QStringLiteral("mesa_config");
        // COUNT without GROUP BY returns one row even for an empty table, so first() has a row to
        // read and the result is 0. The number goes to the count of the kind in use; the other is
        // not touched.
        const qint64 quantidade =
            db->rawQuery(QStringLiteral("SELECT COUNT(*) AS total FROM %1 WHERE data_hora_deletado IS NULL").arg(table))
                .first()
                .value(QStringLiteral("total"))
                .toLongLong();
        (porComandas ? qtdComandasCadastradas_ : qtdMesasCadastradas_) = quantidade;
    }
    return toMap();
}

nlohmann::ordered_json LogInfoLoader::toMap() const {
    // No count becomes JSON null, which keeps "not counted" apart from a counted 0. With tabs in
    // use and none registered, qtdComandasCadastradas is 0 and, on a first load,
    // qtdMesasCadastradas is null.
    const auto quantidade = [](const std::optional<qint64>& value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
    };
    // The keys come out in this order because the type is ordered_json. Times that were not found
    // appear as empty text, not as null like the counts.
    return {
        {"appVersion", appVersion_.toStdString()},
        {"operationalSystem", operationalSystem_.toStdString()},
        {"serialDispositivo", serialDispositivo_.toStdString()},
        {"cnpj", cnpj_.toStdString()},
        {"nfceHabilitado", nfceHabilitado_},
        {"nfeConfigurado", nfeConfigurado_},
        {"ifoodHabilitado", ifoodHabilitado_},
        {"qrCodePixHabilitado", qrCodePixHabilitado_},
        {"impressoraHabilitado", impressoraHabilitado_},
        {"deliveryUltimo", deliveryUltimo_.toStdString()},
        {"pixUltimo", pixUltimo_.toStdString()},
        {"atendimentoUltimaVenda", atendimentoUltimaVenda_.toStdString()},
        {"mesasComandasHabilitado", mesasComandasHabilitado_},
        {"qtdMesasCadastradas", quantidade(qtdMesasCadastradas_)},
        {"qtdComandasCadastradas", quantidade(qtdComandasCadastradas_)},
    };
}
