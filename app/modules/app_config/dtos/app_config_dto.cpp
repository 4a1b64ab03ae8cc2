/*
 * Works out the answers that the stored settings do not give directly: the CPF limit in force,
 * whether an e-mail may be sent again, and the initial payment methods. The CPF getters prefer the
 * device's own value and turn to the state list only when it is unset. The throttling methods
 * build on each other, from elapsed time to remaining time to blocked, and pass the same `agora`
 * down so that one moment is used throughout.
 */
#include "app/modules/app_config/dtos/app_config_dto.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace {

constexpr qint64 kAppConfigUmaHoraUs = 3600000000LL;
constexpr qint64 kAppConfigUmMinutoUs = 60000000LL;

// No recorded resend counts as zero elapsed, which leaves the full hour remaining. A time later
// than `agora` gives a negative result and so more than an hour remaining.
qint64 appConfigDecorrido(const QDateTime& ultimo, const QDateTime& agora) {
    if (!ultimo.isValid()) return 0;
    return ultimo.msecsTo(agora) * 1000;
}

// The division drops the fraction, so the block ends once less than a whole minute remains: with
// three resends, 59 minutes elapsed still blocks (60000000 / 60000000 = 1), 59 minutes 30 seconds
// does not (0).
bool appConfigBloqueado(int qtd, qint64 restanteUs) {
    return qtd >= 3 && restanteUs / kAppConfigUmMinutoUs >= 1;
}

}  // namespace

// Null means that no list is attached; a list without the state throws. The match is exact, so
// "sp" does not find "SP". The pointer refers into appConfigDefaultUf and lasts only while that
// list is unchanged.
const AppConfigDefaultUfDto* AppConfigDto::defaultDoEstado(const QString& uf) const {
    if (!appConfigDefaultUf) return nullptr;
    for (const AppConfigDefaultUfDto& entry : *appConfigDefaultUf)
        if (entry.siglaEstado == uf) return &entry;
    throw AppException(QStringLiteral("Configuração padrão não encontrada para a UF ") + uf +
                       QStringLiteral("."));
}

std::optional<double> AppConfigDto::valorLimiteCpfOrDefault(const QString& uf) const {
    if (valorLimiteCpf) return valorLimiteCpf;
    if (const AppConfigDefaultUfDto* entry = defaultDoEstado(uf)) return entry->valorLimiteCpf;
    return std::nullopt;
}

std::optional<bool> AppConfigDto::definirLimiteValorOrDefault(const QString& uf) const {
    // Tests whether a value is present, not whether it is true: a stored false is returned and the
    // state's default is not consulted.
    if (definirLimiteCpf) return definirLimiteCpf;
    if (const AppConfigDefaultUfDto* entry = defaultDoEstado(uf)) return entry->definirLimiteCpf;
    return std::nullopt;
}

qint64 AppConfigDto::tempoUltimoReenvioEmailAtivacao(const QDateTime& agora) const {
    return appConfigDecorrido(dataHoraUltimoReenvioEmailAtivacao, agora);
}

qint64 AppConfigDto::tempoRestanteLiberacaoReenvioEmailAtivacao(const QDateTime& agora) const {
    return kAppConfigUmaHoraUs - tempoUltimoReenvioEmailAtivacao(agora);
}

bool AppConfigDto::isReenvioEmailAtivacaoBloqueado(const QDateTime& agora) const {
    return appConfigBloqueado(qtdReenvioEmailAtivacao, tempoRestanteLiberacaoReenvioEmailAtivacao(agora));
}

qint64 AppConfigDto::tempoUltimoReenvioEmailRecuperacaoSenha(const QDateTime& agora) const {
    return appConfigDecorrido(dataHoraUltimoReenvioEmailRecuperarSenha, agora);
}

qint64 AppConfigDto::tempoRestanteLiberacaoReenvioEmailRecuperacaoSenha(const QDateTime& agora) const {
    return kAppConfigUmaHoraUs - tempoUltimoReenvioEmailRecuperacaoSenha(agora);
}

bool AppConfigDto::isReenvioEmailRecuperacaoSenhaBloqueado(const QDateTime& agora) const {
    return appConfigBloqueado(qtdReenvioEmailRecuperarSenha,
                              tempoRestanteLiberacaoReenvioEmailRecuperacaoSenha(agora));
}

// The app_config table takes its column default from this list when it is created, so a change
// here does not reach tables that already exist.
QList<EnumFormaPagamento> AppConfigDto::formasPagamentoPadrao() {
    // The means of payment in the enumeration's order, without "outros" and the operation kinds.
    return {EnumFormaPagamento::dinheiro,       EnumFormaPagamento::cartaoCredito,
            EnumFormaPagamento::cartaoDebito,   EnumFormaPagamento::valeAlimentacao,
            EnumFormaPagamento::valeRefeicao,   EnumFormaPagamento::crediario,
            EnumFormaPagamento::pix};
}
