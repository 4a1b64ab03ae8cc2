#pragma once

#include <QFrame>
#include <QList>
#include <QRectF>
#include <functional>

#include "app/modules/pdv/submodules/venda/dtos/evolucao_venda_dto.h"

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QHorizontalBarSeries;
class QScrollArea;
class QValueAxis;
class GraficoBarrasView;

// A card holding one horizontal bar per point, in the points' order from the top: its name the
// label of the point's key, its length the point's value, the money text of the value at the
// bar's end, inside the bar where it fits and just past the end where it does not. The chart
// fills the card, or is 15 a bar plus 48 high when that is more, and then scrolls vertically
// inside the card.
class ChartWidget : public QFrame {
    Q_OBJECT
public:
    using Rotulo = std::function<QString(int chave)>;

    explicit ChartWidget(Rotulo rotulo, QWidget* parent = nullptr);

    void setPontos(QList<EvolucaoVendaDto> pontos);
    const QList<EvolucaoVendaDto>& pontos() const { return pontos_; }

    // The value written on a bar, where the chart draws it.
    struct ValorNaBarra {
        QString texto;
        QRectF area;
        bool dentro = false;
    };
    // Laid out for the chart as it is now, in the chart's coordinates.
    QList<ValorNaBarra> valoresNasBarras() const;

    int alturaDoGrafico() const;
    QScrollArea* rolagem() const { return rolagem_; }
    QChart* grafico() const { return chart_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ajustarAltura();
    void ajustarEscala();

    Rotulo rotulo_;
    QList<EvolucaoVendaDto> pontos_;
    QChart* chart_;
    QHorizontalBarSeries* serie_;
    QBarSet* barras_;
    QBarCategoryAxis* eixoNomes_;
    QValueAxis* eixoValores_;
    GraficoBarrasView* view_;
    QScrollArea* rolagem_;
};
