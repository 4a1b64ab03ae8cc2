#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QVBoxLayout;
class VendaItemPagamentoParcelaStore;
class VendaItemStore;
class VendaStore;
class VendaTaxaServicoStore;

// The entries of a sale for paying it in parts: the sold lines (one row per composed line)
// with their payment shares, then the selected service fees charged as an amount, under
// their headings; below them the value of the selected shares, or the hint and "Mostrar
// pagos". It redraws whenever the sale changes.
class VendaItemWidget : public QWidget {
    Q_OBJECT
public:
    struct Opcoes {
        bool mostrarPagos = true;
        bool mostrarParcelas = false;
        bool parcelasSelecionaveis = false;
        bool mostrarBarra = false;
        bool mostrarDica = true;
        std::function<void(bool)> onMostrarPagosChanged{};
        std::function<void(std::shared_ptr<VendaItemPagamentoParcelaStore>)> onSelecionarParcela{};
        // Exactly one of the two is given: the line or the fee to split.
        std::function<void(std::shared_ptr<VendaItemStore>, std::shared_ptr<VendaTaxaServicoStore>)> onTrailingTap{};
    };

    VendaItemWidget(std::shared_ptr<VendaStore> venda, Opcoes opcoes, QWidget* parent = nullptr);

    void setMostrarPagos(bool mostrar);
    // The texts of the rows in order (headings, lines, fees), as the screen tests read them.
    QStringList linhas() const { return linhas_; }

private:
    void redesenhar();
    QWidget* linhaItem(const std::shared_ptr<VendaItemStore>& item);
    QWidget* linhaTaxa(const std::shared_ptr<VendaTaxaServicoStore>& taxa);
    QWidget* parcelas(const QList<std::shared_ptr<VendaItemPagamentoParcelaStore>>& parcelas, QWidget* parent);

    std::shared_ptr<VendaStore> venda_;
    Opcoes opcoes_;
    QWidget* lista_;
    QVBoxLayout* listaLayout_;
    QWidget* barra_ = nullptr;
    QLabel* valorSelecionado_ = nullptr;
    QLabel* dica_ = nullptr;
    QCheckBox* mostrarPagos_ = nullptr;
    QStringList linhas_;
    bool agendado_ = false;
};
