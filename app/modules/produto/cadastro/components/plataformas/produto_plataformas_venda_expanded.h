#pragma once

#include <memory>

#include "app/modules/dashboard/components/expansion_tile_default.h"

class IntegracoesWidget;
class ProdutoCadastroController;
class QLabel;

// "Plataformas de venda": one row per platform the store has set up (the marketplace, the
// online catalogue, the digital menu). The form shows the section only while one is.
class ProdutoPlataformasVendaExpanded : public ExpansionTileDefault {
    Q_OBJECT
public:
    explicit ProdutoPlataformasVendaExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    // Whether any platform is set up.
    bool algumaPlataforma() const;
    void atualizar();

private:
    std::shared_ptr<ProdutoCadastroController> controller_;
    IntegracoesWidget* iFood_;
    QLabel* notaMultissaborIFood_;
    IntegracoesWidget* catalogo_;
    IntegracoesWidget* menu_;
};
