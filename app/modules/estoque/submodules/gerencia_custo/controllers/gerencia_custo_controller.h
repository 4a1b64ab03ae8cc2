#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/dtos/gerencia_custo_dto.h"
#include "app/modules/estoque/submodules/gerencia_custo/stores/gerencia_custo_store.h"

class DorvakService;
class EntradaStore;
class EstoqueFinalizacaoEntradaService;
class QWidget;

using GerenciaCustoStores = QList<std::shared_ptr<GerenciaCustoStore>>;

// The review of a stock entry's costs and sale prices before it is finished: one record per
// product of the entry, the records the screens show (all, or only those whose cost changed),
// the further costs of a product on several lines, and the step after it, the entry's fiscal
// classification or its finishing. Every edit of the screens goes through here, so leaving
// after any of them asks first.
class GerenciaCustoController : public QObject {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<EstoqueFinalizacaoEntradaService> finalizacao;
        // The logged-in operator and the permissions. Always there: a controller made without
        // naming it must still ask a restricted operator for a supervisor, never let him through.
        AppController& app = AppController::instance();
        // Whether the tax-data service classifies the entry.
        std::shared_ptr<DorvakService> dorvak;
    };

    // What the main button led to: the finished entry, the records to open the fiscal
    // classification with, or neither when the operator stopped at a question.
    struct Continuacao {
        std::optional<EstoqueFinalizacaoEntradaDto> finalizacao;
        std::optional<QList<GerenciaCustoDto>> classificacaoFiscal;
    };

    explicit GerenciaCustoController(Dependencias d, QObject* parent = nullptr);
    ~GerenciaCustoController() override;

    // Builds the records from the entry's lines, every line linked to its product ("Todos os
    // produtos da entrada devem estar vinculados." otherwise), and reads whether the entry goes
    // through its fiscal classification: yes while the tax-data settings say so, and, without
    // settings, while the service can show its demonstration. A failure leaves `loading` true.
    QCoro::Task<> load(std::shared_ptr<EntradaStore> entrada);

    bool loading() const { return loading_; }
    const GerenciaCustoStores& gerenciaCustosDisplay() const { return display_; }
    const GerenciaCustoStores& gerenciaCustosItensIguais() const { return itensIguais_; }
    bool apenasComPrecoCustoAlterado() const { return apenasComPrecoCustoAlterado_; }
    bool houveAlteracao() const { return houveAlteracao_; }
    bool usarClassificacaoFiscal() const { return usarClassificacaoFiscal_; }

    // The records shown become those whose cost changed (true) or all of them, in order.
    void setApenasComPrecoCustoAlterado(bool apenas);

    // The screens' edits of a record: the table's two inputs and the sale-price dialog's result.
    void editarPrecoVenda(GerenciaCustoStore& registro, const QString& texto);
    void editarMargem(GerenciaCustoStore& registro, const QString& texto);
    void informarPrecoVenda(GerenciaCustoStore& registro, double precoVenda);

    // The further costs of the record's product, then the record: what its costs' dialog
    // lists; just the record when the product has no other cost.
    GerenciaCustoStores produtosIguais(const std::shared_ptr<GerenciaCustoStore>& registro) const;
    // The record of `registros` whose cost is the one used: the highest, a later one winning a
    // tie; null for none.
    static const GerenciaCustoStore* gerenciaCustoUtilizado(const GerenciaCustoStores& registros);

    // The records saved, in order.
    QList<GerenciaCustoDto> getGerenciaCustos() const;
    // "Existe produto" or "Existem produtos" "com margem menor ou igual a zero. Deseja
    // continuar mesmo assim?" while some record's margin is not above zero.
    std::optional<QString> perguntaMargem() const;

    // The main button: the margin question, then a supervisor's authorisation when the operator
    // may not change the costs and prices the entry changes (refused: "Usuário sem permissão para
    // alterar ..."), then the fiscal classification or the finishing.
    QCoro::Task<Continuacao> continuar(QWidget* context);
    // Finishes the entry with the records under "Finalizando entrada..." and shows every record
    // again, whatever the filter; a failure of the finishing reaches the caller and changes nothing here.
    QCoro::Task<EstoqueFinalizacaoEntradaDto> save(QWidget* context);

signals:
    void changed();

private:
    void preencherDisplay();
    QCoro::Task<bool> autorizarAlteracoes(QWidget* context);

    Dependencias d_;
    std::shared_ptr<EntradaStore> entrada_;
    GerenciaCustoStores gerenciaCustos_;
    GerenciaCustoStores display_;
    // The filter's records, found once: a record's cost and its product as stored never change,
    // and going through every record of a large entry at each change of the filter missed the
    // frame.
    GerenciaCustoStores comPrecoCustoAlterado_;
    GerenciaCustoStores itensIguais_;
    bool loading_ = true;
    bool apenasComPrecoCustoAlterado_ = false;
    bool houveAlteracao_ = false;
    bool usarClassificacaoFiscal_ = false;
};
