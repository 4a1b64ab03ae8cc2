#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "pkg_utils/exceptions/app_exception.h"

void BalancaCheckoutConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE balanca_checkout_config (\n"
        "  id_balanca_checkout_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  habilitada INTEGER NOT NULL DEFAULT 0,\n"
        "  modelo_balanca INTEGER,\n"
        "  porta TEXT,\n"
        "  baud_rate INTEGER,\n"
        "  bits INTEGER,\n"
        "  parity INTEGER,\n"
        "  stop_bits INTEGER,\n"
        "  sleep INTEGER,\n"
        "  tempo_limite INTEGER\n"
        ")"));
}

namespace balanca_checkout_config_repository_detail {

template <typename E>
QVariant valorDe(const std::optional<E>& e) {
    return e ? QVariant(int(*e)) : QVariant();
}

}  // namespace balanca_checkout_config_repository_detail

ColumnMap BalancaCheckoutConfigRepositoryLocal::toMap(const BalancaCheckoutConfigDto& record) const {
    using namespace ColumnValues;
    using balanca_checkout_config_repository_detail::valorDe;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitada"), fromFlag(record.habilitada));
    map.insert(QStringLiteral("modelo_balanca"), valorDe(record.modeloBalanca));
    map.insert(QStringLiteral("porta"), fromText(record.porta));
    map.insert(QStringLiteral("baud_rate"), fromNumber(record.baudRate));
    map.insert(QStringLiteral("bits"), fromNumber(record.bits));
    map.insert(QStringLiteral("parity"), valorDe(record.parity));
    map.insert(QStringLiteral("stop_bits"), valorDe(record.stopBits));
    map.insert(QStringLiteral("sleep"), fromNumber(record.sleep));
    map.insert(QStringLiteral("tempo_limite"), fromNumber(record.tempoLimite));
    return map;
}

BalancaCheckoutConfigDto BalancaCheckoutConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    const auto inteiro = [&row](const char* coluna) -> std::optional<int> {
        const std::optional<qint64> valor = integer(row, QLatin1String(coluna));
        if (!valor) return std::nullopt;
        return int(*valor);
    };
    BalancaCheckoutConfigDto record;
    record.base = baseFromMap(row);
    record.habilitada = flag(row, QStringLiteral("habilitada"));
    // A value no constant carries reads as absent, which never keeps the counter from selling.
    if (const auto v = inteiro("modelo_balanca")) record.modeloBalanca = EnumModeloBalancaExtension::getByValue(*v);
    record.porta = text(row, QStringLiteral("porta"));
    record.baudRate = inteiro("baud_rate");
    record.bits = inteiro("bits");
    if (const auto v = inteiro("parity")) record.parity = EnumParityExtension::getByValue(*v);
    if (const auto v = inteiro("stop_bits")) record.stopBits = EnumStopBitsExtension::getByValue(*v);
    record.sleep = inteiro("sleep");
    record.tempoLimite = inteiro("tempo_limite");
    return record;
}

void BalancaCheckoutConfigRepositoryLocal::validate(const BalancaCheckoutConfigDto& record, bool) const {
    if (!record.habilitada) return;
    const auto exigir = [](bool presente, const QString& mensagem) {
        if (!presente) throw AppException(mensagem);
    };
    exigir(record.modeloBalanca.has_value(), QStringLiteral("Selecione o modelo da balança."));
    exigir(record.baudRate.has_value(), QStringLiteral("Informe a velocidade da comunicação (\"baud rate\")."));
    exigir(!record.porta.trimmed().isEmpty(), QStringLiteral("Informe a porta de comunicação."));
    exigir(record.bits.has_value(), QStringLiteral("Informe os bits de dados da comunicação."));
    exigir(record.parity.has_value(), QStringLiteral("Selecione a forma de paridade da comunicação."));
    exigir(record.stopBits.has_value(), QStringLiteral("Selecione os bits de parada da comunicação (\"stop bits\")."));
    exigir(record.sleep.has_value(), QStringLiteral("Informe o sleep da comunicação."));
    exigir(record.tempoLimite.has_value(), QStringLiteral("Informe o tempo limite da comunicação."));
}
