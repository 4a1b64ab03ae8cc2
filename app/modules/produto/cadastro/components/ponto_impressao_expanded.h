#pragma once

#include <functional>

#include "app/modules/dashboard/components/expansion_tile_default.h"

class BuscaWidget;

// "Ponto de impressão": the print point that prints the product's orders, shown by its
// name; a tap runs `escolher`, "Limpar" runs `limpar`.
class PontoImpressaoExpanded : public ExpansionTileDefault {
    Q_OBJECT
public:
    PontoImpressaoExpanded(std::function<void()> escolher, std::function<void()> limpar, QWidget* parent = nullptr);

    void setDescricao(const QString& descricao);
    BuscaWidget* busca() const { return busca_; }

private:
    BuscaWidget* busca_;
};
