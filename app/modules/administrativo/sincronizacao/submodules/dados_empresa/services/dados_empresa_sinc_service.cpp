/*
 * Guards the write of company data that comes from the feed. prepararDoFeed wraps the write the
 * base class prepares so that its failures are set aside, and retomarSeparados runs those entries
 * again. Both write hooks ask daEmpresa first, so a refused record is skipped without an exception
 * and does not count as a failed write.
 */
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/services/dados_empresa_sinc_service.h"

#include "app/shared/utils/logger.h"
#include "pkg_utils/extensions/string_extension.h"

std::optional<ISincService::GravacaoDoFeed> DadosEmpresaSincService::prepararDoFeed(const SincronizacaoContract& entry) {
    std::optional<GravacaoDoFeed> gravacao = RecordSincService::prepararDoFeed(entry);
    // With no write prepared there is nothing to wrap, and the empty result goes back as it is.
    if (gravacao) gravacao = separadas_.separandoFalhas(entry, std::move(*gravacao));
    return gravacao;
}

void DadosEmpresaSincService::retomarSeparados() {
    // An entry set aside starts over through sincFromCloud, not from its earlier prepared write.
    separadas_.retomar([this](const SincronizacaoContract& entry) { sincFromCloud(entry); });
}

void DadosEmpresaSincService::gravarNovo(DadosEmpresaDto& record, DatabaseExecutor& txn) {
    if (daEmpresa(record, txn)) RecordSincService::gravarNovo(record, txn);
}

void DadosEmpresaSincService::gravarSobre(DadosEmpresaDto& record, DatabaseExecutor& txn) {
    if (daEmpresa(record, txn)) RecordSincService::gravarSobre(record, txn);
}

bool DadosEmpresaSincService::daEmpresa(const DadosEmpresaDto& record, DatabaseExecutor& txn) const {
    const std::optional<DadosEmpresaDto> desta = repository().get(&txn);
    const QString nossa = desta ? StringExtension::removerMaskCpfCnpj(desta->cpfCnpj) : QString();
    // Both sides lose their mask before comparing, so 11.444.777/0001-61 and 11444777000161 are
    // the same company. The empty check comes first: with no company row, or one without a
    // CPF/CNPJ, there is no identity to protect yet.
    if (nossa.isEmpty() || StringExtension::removerMaskCpfCnpj(record.cpfCnpj) == nossa) return true;
    const QString id = record.base ? record.base->id : QString();
    Logger::saveLogFile(QStringLiteral("Sincronização: dados da empresa %1 da base centralizada recusados: são de outra "
                                       "empresa (outro CPF/CNPJ).")
                            .arg(id));
    return false;
}
