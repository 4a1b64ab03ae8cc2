#pragma once

#include <QCoroTask>

#include <QHash>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "app/modules/estoque/submodules/classificacao_fiscal_entrada/enums/tipo_acesso_fenmar.h"
#include "app/modules/produto/enums/enum_classificacao_fiscal_produto_status.h"
#include "app/modules/produto/factories/produto_store_factory.h"
#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/services/prod_ajuste_estoque_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/produto/submodules/prod_complemento/stores/prod_complemento_store.h"
#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/modules/produto/submodules/prod_unidade/services/prod_unidade_service.h"
#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The product form's controller: the product being created or edited, the store's channels
// and devices that decide which panels the form shows, the three "use the default fiscal
// settings" switches, and the save that writes the product with its stock adjustment, photos
// and add-on groups in one transaction.
//
// `load`, `save` and `deleteRecord` run off the user-interface thread (the form frame's
// rule); the pickers, the clone and the fiscal switches run on it.
class ProdutoCadastroController : public IFormController {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<ProdutoService> produtos;
        std::shared_ptr<ProdAjusteEstoqueService> ajustesEstoque;
        std::shared_ptr<ProdGrupoService> grupos;
        std::shared_ptr<ProdComplementoService> complementos;
        std::shared_ptr<ProdUnidadeService> unidades;
        std::shared_ptr<ProdComposicaoItemService> composicaoItens;
        std::shared_ptr<ProdFotoService> fotos;
    };

    // What the controller reads of the store's settings and the application's state; each
    // answers afresh on every call. An absent reader counts as "no settings".
    struct Ambiente {
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        std::function<std::optional<ConfiguracaoFiscalDto>()> configFiscal;
        // The fiscal-document settings: with a digital certificate the company issues documents.
        std::function<std::optional<NfeConfigDto>()> nfeConfig;
        // Label-scale settings: none without a record, else `habilitadoBalancaEtiquetadora`.
        std::function<std::optional<bool>()> balancaEtiquetadoraHabilitada;
        std::function<std::optional<ConfiguracaoIFoodDto>()> configuracaoIFood;
        std::function<std::optional<ConfiguracaoCatalogoDto>()> configuracaoCatalogo;
        std::function<std::optional<bool>()> autoatendimentoHabilitado;
        // The tax-data settings' `habilitado`; none without a record, false too without one
        // while the card could not ask for its demonstration.
        std::function<std::optional<bool>()> dorvakHabilitado;
        // The tax-data service's card for a stored product; blocking, run off the
        // user-interface thread.
        std::function<ClassificacaoFiscalProdutoResponseContract(const QString& idProduto)> classificarProduto;
        std::function<bool()> baseCentralizadaAtivada;
        std::function<QString()> idDispositivo;
        // Queues a marketplace menu change, inside `txn` when given.
        std::function<void(const QString& entidade, const QString& id, DatabaseExecutor* txn)> gerarSincronizacaoIFood;
    };

    // The screens the controller asks for a choice; each answers none when the operator left.
    struct Seletores {
        std::function<QCoro::Task<std::optional<ProdUnidadeDto>>()> unidade;
        std::function<QCoro::Task<std::optional<ProdGrupoDto>>()> grupo;
        std::function<QCoro::Task<std::optional<ProdSubgrupoDto>>(const ProdGrupoDto& grupo)> subgrupo;
        std::function<QCoro::Task<std::optional<PontoImpressaoConfigDto>>()> pontoImpressao;
        std::function<QCoro::Task<std::optional<ProdutoDto>>()> produto;
        // The product multi-selection with these arguments; ends when it closes, after handing
        // `onSave` its rows when the operator confirmed there.
        std::function<QCoro::Task<>(ProdutoSelecionarDto dto, std::function<QCoro::Task<>(ProdutosSelecionar)> onSave)>
            produtos;
    };

    // Tells the product list behind the page of a saved or deleted product.
    using NotificarLista = std::function<void(const ProdutoDto& produto, bool deletado)>;

    ProdutoCadastroController(Servicos servicos, Ambiente ambiente, Seletores seletores = {},
                              NotificarLista notificarLista = {});

    // The model being edited. It is replaced as a whole (opening a product, a clone, after a
    // save and when a save fails), with produtoChanged.
    std::shared_ptr<ProdutoStore> produto() const;
    void setProduto(std::shared_ptr<ProdutoStore> produto);
    // The record the page was opened with; none for a new product.
    const std::optional<ProdutoDto>& produtoInicial() const { return produtoInicial_; }
    // Opens the form on a stored product: its model and the record saving compares with.
    void abrir(const ProdutoDto& produto);

    ProdAjusteEstoqueStore& ajusteEstoque() { return ajusteEstoque_; }
    const QList<std::shared_ptr<ProdComplementoStore>>& complementos() const { return complementos_; }

    // The form frame's operations.
    void load() override;
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override;
    void afterSave() override;
    void afterDelete() override;
    // The record the last save stored.
    const std::optional<ProdutoDto>& produtoSalvo() const { return gravado_; }

    // The defaults of a product in the form: "UN", the only group, origin 0, the subgroup's
    // add-on groups and the three fiscal switches. On a stored product it only fills in.
    void carregarConfiguracaoPadrao();

    bool possuiNFCe() const { return possuiNFCe_; }
    bool dorvakHabilitado() const { return dorvakHabilitado_; }
    bool iFoodConfigurado() const { return iFoodConfigurado_; }
    bool catalogoOnlineAtivado() const { return catalogoOnlineAtivado_; }
    bool menuDigitalHabilitado() const { return menuDigitalHabilitado_; }
    bool autoatendimentoHabilitado() const { return autoatendimentoHabilitado_; }
    bool codigoProdutoBalancaEtiquetadoraHabilitado() const { return balancaEtiquetadoraHabilitado_; }
    const std::optional<DadosEmpresaDto>& dadosEmpresa() const { return dadosEmpresa_; }
    // The company's state makes every product show cBenef; elsewhere a product that has one.
    bool deveExibirCBenef() const;
    // The company is a legal entity: the form shows its fiscal section.
    bool pessoaJuridica() const;

    // The fiscal switches: on, the product carries the default's values (and is saved with
    // none, so the default applies); off, the form's own values.
    bool icmsConfigPadrao() const { return icmsConfigPadrao_; }
    bool pisCofinsConfigPadrao() const { return pisCofinsConfigPadrao_; }
    bool ibsCbsConfigPadrao() const { return ibsCbsConfigPadrao_; }
    void setIcmsConfigPadrao(bool padrao);
    void setPisCofinsConfigPadrao(bool padrao);
    void setIbsCbsConfigPadrao(bool padrao);
    void atualizarIcmsPadrao();
    void atualizarPisCofinsPadrao();
    void atualizarIbsCbsPadrao();
    const std::optional<ConfiguracaoFiscalDto>& configuracaoFiscalPadraoDto() const { return configuracaoFiscalPadrao_; }

    // The tax-data service's classification of the stored product, for the fiscal card. Runs
    // only while the service is on, and asks nothing while a classification runs or after one
    // succeeded; a product never saved only resets. A failure is kept, never thrown.
    QCoro::Task<> classificarProduto();
    void resetClassificacaoFiscalProduto();
    EnumClassificacaoFiscalProdutoStatus classificacaoFiscalProdutoStatus() const { return classificacaoStatus_; }
    const std::optional<ClassificacaoFiscalProdutoResponseContract>& classificacaoFiscalProdutoResponse() const {
        return classificacaoResposta_;
    }
    std::exception_ptr classificacaoFiscalProdutoErro() const { return classificacaoErro_; }
    const QString& classificacaoFiscalProdutoStackTrace() const { return classificacaoStackTrace_; }
    // How the card's link opens: the service's public site for a store without its settings,
    // the link itself for a linked one (the settings are read again).
    TipoAcessoFenmar tipoAcessoFenmar() const;

    // Each returns the chosen model, or none when the operator left the picker.
    QCoro::Task<std::shared_ptr<ProdUnidadeStore>> selecionarUnidade();
    // A group with exactly one live subgroup brings it along; otherwise the subgroup empties.
    QCoro::Task<std::shared_ptr<ProdGrupoStore>> selecionarGrupo();
    QCoro::Task<std::shared_ptr<ProdSubgrupoStore>> selecionarSubgrupo();
    QCoro::Task<std::shared_ptr<PontoImpressaoConfigStore>> selecionarPontoImpressao();

    // Fills the new product from one the operator picks: its data without barcodes, stock
    // adjustments, label-scale code, product code or marketplace id, under a new id.
    // "Nenhum produto selecionado para clonar." when none was picked; nothing changes then.
    QCoro::Task<> clonarProduto();
    bool jaFoiClonado() const { return jaFoiClonado_; }

    // "Código de barras já cadastrado." when a live product carries `codigo` among its stored
    // barcodes, this product included: a code removed here stays stored until the save.
    void validarCodigoBarras(const QString& codigo) const;
    // The product's barcode list gets `codigo`, or `existente` takes it; checked beforehand.
    void adicionarCodigoBarras(const QString& codigo);
    void alterarCodigoBarras(const std::shared_ptr<ProdCodBarrasStore>& existente, const QString& codigo);
    void removerCodigoBarras(const std::shared_ptr<ProdCodBarrasStore>& codigo);

    // Automatic registration: the product the lookup service knows by `codigoBarras`, for the
    // company's state, built beside the edited one (CadastroAutomaticoProduto) and not applied;
    // isLoading while it runs. The lookup itself runs off the user-interface thread.
    QCoro::Task<std::shared_ptr<ProdutoStore>> escanearCodigoBarras(QString codigoBarras);
    // When the service last checked the looked-up product's tax data, ready to show; the
    // summary of the lookup clears it when it closes.
    const std::optional<QString>& dataUltimaVerificacao() const { return dataUltimaVerificacao_; }
    void setDataUltimaVerificacao(std::optional<QString> momento);

    // Photos: the first one added becomes the main one.
    void adicionarFoto(const QByteArray& bytes);
    void removerFoto(const std::shared_ptr<ProdFotoStore>& foto);
    void setFotoPrincipal(const std::shared_ptr<ProdFotoStore>& foto);

    // ---- the add-on groups of the product's subgroup (shared by every product in it) ----
    // The first group marked selected; none without one.
    std::shared_ptr<ProdComplementoStore> complementoSelecionado() const;
    int posicaoComplementoItemSelecionado() const { return posicaoComplementoItemSelecionado_; }
    void setPosicaoComplementoItemSelecionado(int posicao) { posicaoComplementoItemSelecionado_ = posicao; }
    // The selected group's limits; 0 and nothing written without a selected group.
    double limiteMinimo() const;
    double limiteMaximo() const;
    void setLimiteMinimo(double limite);
    void setLimiteMaximo(double limite);
    void selecionarComplemento(const std::shared_ptr<ProdComplementoStore>& grupo);
    void setComplementoNome(const QString& nome);
    void setTipoComplemento(EnumTipoComplemento tipo);
    // Marks the selected group deleted and selects the last live one.
    void removerComplemento();
    // Marks the selected group's item at that position of its list deleted.
    void removeItem(int posicao);
    // The group dialog's confirmation: a new group (selected) or the selected one changed.
    // Refused when another live group has the name (trimmed, any case) or the dough or crust kind.
    void adicionarComplemento(const QString& nome, EnumTipoComplemento tipo);
    void alterarComplemento(const std::shared_ptr<ProdComplementoStore>& grupo, const QString& nome,
                            EnumTipoComplemento tipo);
    // The item dialog's confirmation in the selected group: a new item refused when a live
    // one has the description (trimmed, any case), and a removed one of exactly that
    // description brought back with the price; a changed item is not checked.
    void adicionarItemComplemento(const QString& descricao, double preco);
    void alterarItemComplemento(const std::shared_ptr<ProdComplementoItemStore>& item, const QString& descricao,
                                double preco);

    // ---- sales platforms and the product's own price on each ----
    // A live record of the platform flagged as the product's own price.
    bool usarPrecoDiferente(EnumPlataformaVenda plataforma) const;
    // Taking the product off a platform drops its own price there.
    void setVendidoNoIFood(std::optional<bool> vendido);
    void setVendidoNoCatalogo(std::optional<bool> vendido);
    void setExibidoNoMenuDigital(std::optional<bool> exibido);
    // On: the platform's record is live again, or made at the counter price; off: a record
    // never stored leaves the list, a stored one is marked deleted, and the price text shows
    // the counter price again.
    void setUsarPrecoDiferente(EnumPlataformaVenda plataforma, std::optional<bool> usar);
    // A typed platform price: into the platform's text and its first record (made when none).
    void setPrecoDiferentePlataforma(const QString& texto, EnumPlataformaVenda plataforma);
    // Records without an own price follow an edited counter price.
    void acompanharPrecoVendaNasPlataformas();
    // The text of the platform's price field, kept for the life of the form.
    QString precoPlataformaTexto(EnumPlataformaVenda plataforma) const;
    // The online-catalogue settings as read at load.
    bool controleEstoqueCatalogoOnlineHabilitado() const { return controleEstoqueCatalogoOnline_; }
    bool avisoEscassezCatalogoOnlineHabilitado() const { return avisoEscassezCatalogoOnline_; }
    bool controleEstoqueMenuDigitalHabilitado() const { return controleEstoqueMenuDigital_; }
    // The channels' stock and scarcity boxes: a change the form would otherwise lose silently.
    void setControleEstoqueCatalogoOnline(std::optional<bool> habilitado);
    void setAvisoEscassezCatalogoOnline(std::optional<bool> habilitado);
    void setControleEstoqueMenuDigital(std::optional<bool> habilitado);

    // ---- label scale and self-service ----
    void setCodigoProdutoBalancaEtiquetadoraHabilitado(bool habilitado);
    void setExibidoAutoatendimento(bool exibido);
    bool balancaTileAberto() const { return balancaTileAberto_; }
    void setBalancaTileAberto(bool aberto) { balancaTileAberto_ = aberto; }

    // The "Multissabor" section: the switch (on, the own prices on the sales platforms go
    // off too), the flavour pick on the multi-selection and the removal of one flavour.
    void setMultissaborHabilitado(bool habilitado);
    QCoro::Task<> selecionarProdutosMultissabor();
    // The pick's rows: unticked products leave the flavours, rows ticked since the page opened
    // join at the end with quantity 1, and the others keep their place.
    void aplicarSelecaoMultissabor(const ProdutosSelecionar& linhas);
    void removerSabor(int indice);

    void setOnAfterLoad(std::function<void()> callback) { onAfterLoad_ = std::move(callback); }
    // Closes the page after a save (with the saved record) or a delete (with none).
    void setOnFechar(std::function<void(const std::optional<ProdutoDto>&)> fechar) { fechar_ = std::move(fechar); }

signals:
    void produtoChanged();
    void configuracaoChanged();
    void jaFoiClonadoChanged();
    void classificacaoFiscalProdutoStatusChanged();
    void dataUltimaVerificacaoChanged();
    // The add-on groups, the selection or an item changed, or the list was replaced.
    void complementosChanged();
    // A platform's offer, own price or price text changed.
    void plataformasChanged();

private:
    void aplicarPadroes(const ProdutoStore& produto);
    void setClassificacaoStatus(EnumClassificacaoFiscalProdutoStatus status);
    void setGrupo(const std::shared_ptr<ProdGrupoStore>& grupo);
    // On opening the form the first group comes selected; on another subgroup, none.
    void carregarComplementos(const QString& idSubgrupo, bool selecionarPrimeiro = false);
    void lerPrecosPlataformas();
    // Steps 7 and 8 of a save: a unit or group never saved is stored first; one whose row an
    // earlier, failed attempt already stored is updated, so a retry does not collide.
    void salvarUnidadeEGrupo(ProdutoStore& produto);
    ProdutoDto gravar(ProdutoDto registro, const ProdutoDto& backup, const QList<ProdComposicaoItemDto>& antigos,
                      const QList<ProdutoDto>& multissaboresIFood);
    void sincronizarIFood(const QString& entidade, const QString& id, DatabaseExecutor* txn) const;

    Servicos s_;
    Ambiente ambiente_;
    Seletores seletores_;
    NotificarLista notificarLista_;

    mutable std::mutex produtoMutex_;
    std::shared_ptr<ProdutoStore> produto_;
    std::optional<ProdutoDto> produtoInicial_;
    ProdAjusteEstoqueStore ajusteEstoque_;
    QList<std::shared_ptr<ProdComplementoStore>> complementos_;
    // The subgroup's add-on groups as read, by id, so a save writes only those the form changed.
    QHash<QString, ProdComplementoDto> complementosLidos_;
    int posicaoComplementoItemSelecionado_ = 0;
    // By the platform's stored value.
    std::array<QString, 3> precoPlataformaTexto_;
    bool controleEstoqueCatalogoOnline_ = false;
    bool avisoEscassezCatalogoOnline_ = false;
    bool controleEstoqueMenuDigital_ = false;
    bool balancaTileAberto_ = false;
    std::optional<ConfiguracaoFiscalDto> configuracaoFiscalPadrao_;
    std::optional<DadosEmpresaDto> dadosEmpresa_;
    std::optional<ProdutoDto> gravado_;
    std::optional<QString> dataUltimaVerificacao_;
    std::function<void()> onAfterLoad_;
    std::function<void(const std::optional<ProdutoDto>&)> fechar_;

    bool possuiNFCe_ = false;
    bool regimeMei_ = false;
    bool dorvakHabilitado_ = false;
    bool iFoodConfigurado_ = false;
    bool catalogoOnlineAtivado_ = false;
    bool menuDigitalHabilitado_ = false;
    bool autoatendimentoHabilitado_ = false;
    bool balancaEtiquetadoraHabilitado_ = false;
    bool icmsConfigPadrao_ = true;
    bool pisCofinsConfigPadrao_ = true;
    bool ibsCbsConfigPadrao_ = true;
    bool jaFoiClonado_ = false;
    EnumClassificacaoFiscalProdutoStatus classificacaoStatus_ = EnumClassificacaoFiscalProdutoStatus::defaultValue;
    std::optional<ClassificacaoFiscalProdutoResponseContract> classificacaoResposta_;
    std::exception_ptr classificacaoErro_;
    QString classificacaoStackTrace_;
    // Raised by every reset, so an answer asked for before one is dropped.
    int classificacaoPedido_ = 0;
};
