#pragma once

#include <memory>
#include <vector>

#include "app/modules/pdv/submodules/fechamento_caixa/interfaces/i_fechamento_caixa_operacao.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/shared/services/base_service.h"

class SuprimentoRepositoryLocal;

// The business of a device's cash-register session. Its money is never stored line by line:
// each read computes the movement lines from its sources (deposits, withdrawals, sales, in that
// order) over the session's period. Sessions reach the cloud through the sync triggers only.
class FechamentoCaixaService : public BaseService<FechamentoCaixaDto, FechamentoCaixaRepositoryLocal>,
                               public IFechamentoCaixaService {
public:
    using Fontes = std::vector<std::shared_ptr<const IFechamentoCaixaOperacao>>;

    FechamentoCaixaService(std::shared_ptr<FechamentoCaixaRepositoryLocal> repository, Fontes repositoriosOperacoes);

    std::optional<FechamentoCaixaDto> getCurrent(const QString& idDispositivo) override;
    FechamentoCaixaDto abrirCaixa(const QString& idDispositivo, const QDateTime& dataAbertura, double valor) override;
    // Refuses a latest session that is already closed: closing it again would change the closing
    // time of a session whose totals were counted.
    FechamentoCaixaDto fecharCaixa(const QString& idDispositivo) override;
    bool getPostDated(const QString& idDispositivo) override;
    std::optional<FechamentoCaixaDto> getPrevious(const QString& id, const QString& idDispositivo) override;
    std::optional<FechamentoCaixaDto> getNext(const QString& id, const QString& idDispositivo) override;
    void validarCaixaAberto() override;
    bool temCaixaAberto(const QString& idDispositivo) override;

    // Every movement line the service read since getCurrent last emptied it.
    const QList<FechamentoCaixaOperacaoItem>& operacoes() const { return operacoes_; }

private:
    void lerOperacoes(FechamentoCaixaDto& caixa, const QString& idDispositivo);
    std::optional<FechamentoCaixaDto> comTotaisOrdenados(std::optional<FechamentoCaixaDto> caixa, const QString& idDispositivo);
    const SuprimentoRepositoryLocal* repositorioSuprimento() const;
    void reportarCaixaAberto(const FechamentoCaixaDto& novo, const QString& idDispositivo) const;

    Fontes repositoriosOperacoes_;
    QList<FechamentoCaixaOperacaoItem> operacoes_;
};
