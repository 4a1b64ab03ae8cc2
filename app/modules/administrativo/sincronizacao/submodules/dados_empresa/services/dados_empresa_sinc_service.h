#pragma once

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/entradas_separadas.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/contracts/dados_empresa_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/services/i_dados_empresa_sinc_service.h"

// The company data's sync. The feed never replaces this shop's identity: a record of another
// CPF/CNPJ than the one stored here is refused and logged. A record that cannot be stored is
// set aside, so the entries after it still apply.
class DadosEmpresaSincService
    : public RecordSincService<DadosEmpresaDto, DadosEmpresaContract,
                               DadosEmpresaRepositoryLocal, IDadosEmpresaSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("dadosempresas"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("dados da empresa"); }

    std::optional<GravacaoDoFeed> prepararDoFeed(const SincronizacaoContract& entry) override;
    void retomarSeparados() override;

protected:
    void gravarNovo(DadosEmpresaDto& record, DatabaseExecutor& txn) override;
    void gravarSobre(DadosEmpresaDto& record, DatabaseExecutor& txn) override;

private:
    // Whether the record is this shop's, read in the write's transaction (any record is while
    // no CPF/CNPJ is stored here); one of another company is logged.
    bool daEmpresa(const DadosEmpresaDto& record, DatabaseExecutor& txn) const;

    EntradasSeparadas separadas_{getDescricaoEntidade()};
};
