#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/dashboard/components/dashboard_navegacao.h"

class AppController;
class ContaDigitalCardController;
class DashboardCardItem;
class DashboardCardItemController;
class QGridLayout;
class QHBoxLayout;
class QScrollArea;
class TotaisCaixaAtualCardController;
class TotalAReceberCardController;
class TotalVendasHojeCardController;

// The home screen's strip of summary cards: the digital account's balance (while it is shown on
// the home screen), today's sales, the current cash session's totals and what customers owe.
// In a window wider than 800 the cards wrap two to a row; otherwise they stand in one row that
// scrolls sideways. Each card opens the screen behind its figure.
class DashboardCards : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLarguraDuasColunas = 800;

    struct Controllers {
        std::shared_ptr<ContaDigitalCardController> contaDigital;
        std::shared_ptr<TotalVendasHojeCardController> totalVendasHoje;
        std::shared_ptr<TotaisCaixaAtualCardController> totaisCaixaAtual;
        std::shared_ptr<TotalAReceberCardController> totalAReceber;
    };
    DashboardCards(Controllers controllers, AppController& app, DashboardAbrirRota abrirRota, QWidget* parent = nullptr);

    // The amounts read "R$ •••••" only while this is true.
    void setValoresOcultos(bool ocultos);
    // The digital-account card stands first while this is true.
    void setExibirContaDigital(bool exibir);

    DashboardCardItem* card(const QString& key) const;
    bool duasColunas() const { return duasColunas_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void abrir(const QString& caminho, const QVariantMap& argumentos = {});
    void abrirPainelContaDigital();
    void dispor();

    Controllers controllers_;
    AppController& app_;
    DashboardAbrirRota abrirRota_;
    QList<DashboardCardItem*> cards_;
    bool exibirContaDigital_ = false;
    bool duasColunas_ = false;
    bool disposto_ = false;
    QWidget* grade_;
    QGridLayout* gradeLayout_;
    QScrollArea* rolagem_;
    QHBoxLayout* linha_;
};
