#include "app/modules/relatorios/components/chart_widget.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace chart_widget {

// How far a value's text stands from its bar's end.
constexpr qreal kAfastamento = 4;
constexpr qreal kLarguraDaBarra = 0.8;
// The thickest a bar is drawn, in pixels.
constexpr qreal kEspessuraMaxima = 32;

QFont fonte() {
    QFont f;
    f.setPixelSize(10);
    return f;
}

}  // namespace chart_widget

// Qt Charts places a series' labels all inside or all outside and in one colour; the values are
// drawn over the chart instead, each where it fits and in the colour that reads there.
class GraficoBarrasView : public QChartView {
public:
    GraficoBarrasView(QChart* chart, const ChartWidget* dono) : QChartView(chart), dono_(dono) {}

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        const AppTheme::Colors& cores = AppTheme::current().colors();
        painter->save();
        painter->setFont(chart_widget::fonte());
        for (const ChartWidget::ValorNaBarra& v : dono_->valoresNasBarras()) {
            painter->setPen(v.dentro ? cores.fontInPrimary : cores.font);
            painter->drawText(chart()->mapRectToScene(v.area), Qt::AlignCenter, v.texto);
        }
        painter->restore();
    }

private:
    const ChartWidget* dono_;
};

ChartWidget::ChartWidget(Rotulo rotulo, QWidget* parent)
    : QFrame(parent),
      rotulo_(std::move(rotulo)),
      chart_(new QChart),
      serie_(new QHorizontalBarSeries),
      barras_(new QBarSet(QString())),
      eixoNomes_(new QBarCategoryAxis),
      eixoValores_(new QValueAxis) {
    setObjectName(QStringLiteral("ChartWidget"));
    setStyleSheet(QStringLiteral("#ChartWidget { background: %1; border-radius: 16px; }").arg(AppTheme::surface().name()));
    const AppTheme::Colors& cores = AppTheme::current().colors();
    barras_->setColor(cores.primary);
    barras_->setBorderColor(cores.primary);
    serie_->setName(QStringLiteral("evolucao_vendas"));
    serie_->setBarWidth(chart_widget::kLarguraDaBarra);
    serie_->append(barras_);
    chart_->addSeries(serie_);
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundVisible(false);
    chart_->setMargins(QMargins(4, 4, 12, 4));
    eixoNomes_->setLineVisible(false);
    eixoNomes_->setGridLineVisible(false);
    eixoNomes_->setLabelsFont(chart_widget::fonte());
    // Qt cuts a name to "..." once the bars are close; the names are short and always fit.
    eixoNomes_->setTruncateLabels(false);
    eixoNomes_->setLabelsColor(cores.font);
    // The bars carry their values: the scale keeps its grid lines only.
    eixoValores_->setLabelsVisible(false);
    eixoValores_->setLabelsFont(chart_widget::fonte());
    eixoValores_->setGridLineColor(AppTheme::lightGrey());
    chart_->addAxis(eixoNomes_, Qt::AlignLeft);
    chart_->addAxis(eixoValores_, Qt::AlignBottom);
    serie_->attachAxis(eixoNomes_);
    serie_->attachAxis(eixoValores_);
    connect(chart_, &QChart::plotAreaChanged, this, &ChartWidget::ajustarEscala);
    view_ = new GraficoBarrasView(chart_, this);
    view_->setObjectName(QStringLiteral("Page vendas"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setStyleSheet(QStringLiteral("background: transparent;"));
    rolagem_ = new QScrollArea;
    rolagem_->setFrameShape(QFrame::NoFrame);
    rolagem_->setWidgetResizable(true);
    rolagem_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    rolagem_->setWidget(view_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 8, 8, 8);
    coluna->addWidget(rolagem_);
}

void ChartWidget::setPontos(QList<EvolucaoVendaDto> pontos) {
    pontos_ = std::move(pontos);
    QStringList nomes;
    QList<qreal> valores;
    // The series draws its first category at the bottom: the points go in from the last, so
    // the first is on top as the list is read.
    for (auto p = pontos_.crbegin(); p != pontos_.crend(); ++p) {
        nomes << rotulo_(p->agrupador);
        valores << p->valor;
    }
    barras_->remove(0, barras_->count());
    barras_->append(valores);
    eixoNomes_->clear();
    eixoNomes_->append(nomes);
    ajustarEscala();
    ajustarAltura();
    view_->viewport()->update();
}

void ChartWidget::ajustarEscala() {
    using chart_widget::kAfastamento;
    double menor = 0;
    double maior = 0;
    qreal textoMenor = 0;
    qreal textoMaior = 0;
    const QFontMetricsF fm(chart_widget::fonte());
    for (const EvolucaoVendaDto& p : pontos_) {
        const qreal texto = fm.horizontalAdvance(DoubleExtension::money(p.valor)) + 2 + 2 * kAfastamento;
        if (p.valor < 0) textoMenor = std::max(textoMenor, texto);
        else textoMaior = std::max(textoMaior, texto);
        menor = std::min(menor, p.valor);
        maior = std::max(maior, p.valor);
    }
    // Room past the longest bars for a value written outside them; an all-zero chart still has
    // a scale.
    const qreal largura = std::max<qreal>(1, chart_->plotArea().width());
    const qreal folgaMenor = menor < 0 ? textoMenor / largura : 0;
    const qreal folgaMaior = maior > 0 || menor == 0 ? textoMaior / largura : 0;
    const qreal util = std::max<qreal>(0.2, 1 - folgaMenor - folgaMaior);
    const double extensao = (maior > menor ? maior - menor : 1) / util;
    const double inicio = menor - extensao * folgaMenor;
    const double fim = (maior > menor ? maior : menor + 1) + extensao * folgaMaior;
    // A few bars in a tall card stay bars, not blocks.
    const qreal porBarra = chart_->plotArea().height() / qreal(std::max<qsizetype>(1, pontos_.size()));
    serie_->setBarWidth(std::min(chart_widget::kLarguraDaBarra, chart_widget::kEspessuraMaxima / std::max<qreal>(1, porBarra)));
    // The range moves the axis' labels and with them the plot: close enough stays, so the two
    // settle.
    if (std::abs(eixoValores_->min() - inicio) + std::abs(eixoValores_->max() - fim) > extensao * 0.005)
        eixoValores_->setRange(inicio, fim);
}

QList<ChartWidget::ValorNaBarra> ChartWidget::valoresNasBarras() const {
    using chart_widget::kAfastamento;
    QList<ValorNaBarra> valores;
    const QFontMetricsF fm(chart_widget::fonte());
    for (qsizetype i = 0; i < pontos_.size(); ++i) {
        const double valor = pontos_.at(i).valor;
        const qreal barra = qreal(pontos_.size() - 1 - i);
        const QPointF inicio = chart_->mapToPosition(QPointF(0, barra), serie_);
        const QPointF fim = chart_->mapToPosition(QPointF(valor, barra), serie_);
        ValorNaBarra v;
        v.texto = DoubleExtension::money(valor);
        const qreal largura = fm.horizontalAdvance(v.texto) + 2;
        const qreal comprimento = std::abs(fim.x() - inicio.x());
        v.dentro = largura + 2 * kAfastamento <= comprimento;
        // Towards the bar's start when inside, away from it when outside; a negative bar runs left.
        const qreal sentido = (valor < 0 ? -1 : 1) * (v.dentro ? -1 : 1);
        const qreal borda = fim.x() + sentido * kAfastamento;
        const qreal esquerda = sentido < 0 ? borda - largura : borda;
        v.area = QRectF(esquerda, fim.y() - fm.height() / 2, largura, fm.height());
        valores << v;
    }
    return valores;
}

int ChartWidget::alturaDoGrafico() const {
    // The card's own height stands for the window less the page around it, so a short chart
    // fills the card without a scroll bar.
    const int porBarra = int(pontos_.size()) * 15 + 48;
    return std::max(porBarra, rolagem_->viewport()->height());
}

void ChartWidget::ajustarAltura() { view_->setFixedHeight(alturaDoGrafico()); }

void ChartWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    ajustarAltura();
}

void ChartWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    ajustarAltura();
}
