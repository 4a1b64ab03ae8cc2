#pragma once

#include <QCoroTask>
#include <QObject>
#include <memory>

#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

// The quick registration of a product while flavours are being chosen: a new product that
// takes the unit, group and subgroup of the product being edited (else the store's defaults)
// and goods origin 0, saved with its one photo in one transaction. Each opening of the dialog
// gets a new controller, so a new empty product.
class ProdutoCadastroSimplificadoController : public QObject {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<ProdutoService> produtos;
        std::shared_ptr<ProdUnidadeService> unidades;
        std::shared_ptr<ProdGrupoService> grupos;
        std::shared_ptr<ProdFotoService> fotos;
    };
    // The unit, group and subgroup pickers of the product form.
    using Seletores = ProdutoCadastroController::Seletores;
    using NotificarLista = ProdutoCadastroController::NotificarLista;

    ProdutoCadastroSimplificadoController(Servicos servicos, Seletores seletores = {}, NotificarLista notificarLista = {});

    const std::shared_ptr<ProdutoStore>& produto() const { return produto_; }
    bool loading() const { return loading_; }
    bool loadingForm() const { return loadingForm_; }
    bool setLoading(bool valor);
    bool setLoadingForm(bool valor);

    // Unit, group and subgroup from `base` where it names them (a blank description counts as
    // none), else the "UN" unit, the only group and that group's only subgroup; origin 0.
    QCoro::Task<> atribuirValoresBase(ProdutoDto base);

    // Leaving a picker changes nothing. A group keeps the subgroup that belongs to it, else
    // brings its only subgroup or empties the subgroup; a subgroup of another group brings
    // that group.
    QCoro::Task<> selecionarUnidade();
    QCoro::Task<> selecionarGrupo();
    QCoro::Task<> selecionarSubgrupo();

    // The one photo of the product, its main one; empty bytes remove it.
    void setFoto(const QByteArray& foto);

    // Stores the product and its photos in one transaction, off the user-interface thread, and
    // answers the record as stored (creation time, product code); tells the product list.
    QCoro::Task<ProdutoDto> save();

    QString toString() const;

signals:
    void changed();

private:
    static ProdutoDto gravar(const Servicos& servicos, const ProdutoDto& registro, const QList<ProdFotoDto>& fotos);

    Servicos s_;
    Seletores seletores_;
    NotificarLista notificarLista_;
    std::shared_ptr<ProdutoStore> produto_;
    bool loading_ = false;
    bool loadingForm_ = false;
};
