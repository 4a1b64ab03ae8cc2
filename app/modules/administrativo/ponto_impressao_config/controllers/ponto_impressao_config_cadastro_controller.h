#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/configuracoes/submodules/ponto_impressao_config/stores/ponto_impressao_config_store.h"
#include "app/modules/produto/stores/produto_selecionar_store.h"
#include "app/shared/classes/on_data_changed_controller.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"

class IComprovanteService;
class PontoImpressaoConfigService;

// The print point's registration: its values, the product rows bound to it (loaded, and
// handed back by the product selection), the save of the point with the products whose
// binding changed, the deletion, the test order and the kitchen display link. The list behind
// the screen hears of every stored change.
class PontoImpressaoConfigCadastroController : public IFormController {
    Q_OBJECT
public:
    using Lista = OnDataChangedController<PontoImpressaoConfigDto>;

    PontoImpressaoConfigCadastroController(std::shared_ptr<PontoImpressaoConfigService> service, std::shared_ptr<Lista> lista,
                                           std::shared_ptr<IComprovanteService> comprovantes,
                                           std::shared_ptr<IConfigComprovantesService> configComprovantes);

    PontoImpressaoConfigStore& pontoImpressaoConfig() const { return *ponto_; }
    void setPontoImpressaoConfig(const PontoImpressaoConfigDto& record);
    void setPodeDeletar(bool podeDeletar) { podeDeletar_ = podeDeletar; }

    // The product rows, in the order they came.
    const QList<std::shared_ptr<ProdutoSelecionarStore>>& produtos() const { return produtos_; }
    int quantidadeProdutosSelecionados() const;
    const QList<ProdutoDto>& produtosOutroPontoImpressao() const { return outroPonto_; }
    bool monitorKdsHabilitado() const { return ponto_->valores.monitorKdsHabilitado; }

    // Each writes one value and marks the form changed; none is the empty text, false, 80 mm.
    void setDescricao(const QString& texto);
    void setServidor(const QString& texto);
    void setPorta(const QString& texto);
    void setImpressaoHabilitada(bool ligado);
    void setAumentarFonteImpressao(std::optional<bool> ligado);
    void setTamanhoBobina(std::optional<EnumTamanhoBobinaImpressora> tamanho);
    // Cut towards zero; none gives the paper's own count (48 on 80 mm, else 32).
    void setNumeroColunas(std::optional<double> colunas);
    // Refused, changing nothing, for a point never stored.
    void setMonitorKdsHabilitado(bool ligado);
    // Rows handed back by the product selection: each replaces its product's row (which keeps
    // the tick it arrived with) or joins the end.
    void atualizarProdutos(const QList<std::shared_ptr<ProdutoSelecionarStore>>& linhas);

    // Off the user-interface thread: the point's own products and those of the other points.
    void load() override;
    // Off the user-interface thread: the point, then the products whose tick changed (also
    // when none did), then the usage report. Once the point is stored the store holds its
    // times, so a save repeated after a failed product write updates it.
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return podeDeletar_ && ponto_->salvo(); }
    void afterSave() override;
    void afterDelete() override;

    // Off the user-interface thread: a kitchen order of one test item on the point as edited.
    void imprimirTeste();
    // Off the user-interface thread: the link made (and stored with a stored point) and the
    // list told.
    void vincularMonitorKds(const QString& codigo);
    void desvincularMonitorKds();

signals:
    void produtosChanged();

private:
    void notificar(const PontoImpressaoConfigDto& record, bool deletado);

    std::shared_ptr<PontoImpressaoConfigService> service_;
    std::shared_ptr<Lista> lista_;
    std::shared_ptr<IComprovanteService> comprovantes_;
    std::shared_ptr<IConfigComprovantesService> configComprovantes_;
    std::shared_ptr<PontoImpressaoConfigStore> ponto_;
    QList<std::shared_ptr<ProdutoSelecionarStore>> produtos_;
    QList<ProdutoDto> outroPonto_;
    bool podeDeletar_ = true;
    // What the last save or delete stored, for the user-interface thread.
    std::optional<PontoImpressaoConfigDto> gravado_;
};
