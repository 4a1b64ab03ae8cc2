// The homologation ribbon's share of a repaint, on a portrait window (768 x 1366) that holds a
// long form scrolled so that its fields reach the corner, and two more pages of the same form
// hidden in the stack behind it, as the window holds the pages left open beneath the current
// one. Each beside its reference in the same run:
// - a repaint of the corner the band lies across, with the band drawn, against the same repaint
//   with the banner hidden;
// - a repaint of the whole window (a frame of scrolling the form), with and without the band.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTest>
#include <QVBoxLayout>

#include "app/app_widget.h"
#include "bench/shared_fixture.h"

namespace {

// A page of the long form: rows of a caption and a field with its search button, every third
// a choice box, and a bar of actions below the rows.
QWidget* paginaFormulario() {
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    auto* campos = new QWidget;
    auto* form = new QFormLayout(campos);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (int i = 0; i < 80; ++i) {
        QWidget* campo = nullptr;
        if (i % 3 == 2) {
            auto* escolha = new QComboBox;
            escolha->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
            campo = escolha;
        } else {
            auto* texto = new QLineEdit(QStringLiteral("Valor %1").arg(i));
            texto->addAction(new QAction(QStringLiteral("Buscar"), texto), QLineEdit::TrailingPosition);
            campo = texto;
        }
        form->addRow(new QLabel(QStringLiteral("Campo %1").arg(i)), campo);
    }
    rolagem->setWidget(campos);
    coluna->addWidget(rolagem, 1);
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    for (const QString& acao : {QStringLiteral("CANCELAR"), QStringLiteral("SALVAR")}) barra->addWidget(new QPushButton(acao));
    coluna->addLayout(barra);
    return pagina;
}

struct JanelaComFaixa {
    QWidget janela;
    BannerWidget* faixa = nullptr;
    QRect canto;
    JanelaComFaixa() {
        auto* pilha = new QStackedLayout(&janela);
        QWidget* atual = nullptr;
        for (int i = 0; i < 3; ++i) pilha->setCurrentIndex(pilha->addWidget(atual = paginaFormulario()));
        janela.resize(768, 1366);
        faixa = new BannerWidget(&janela);
        faixa->setBottomRight(QStringLiteral("NFC-e HOM"));
        janela.show();
        if (!QTest::qWaitForWindowExposed(&janela)) qWarning("window never exposed: the figures cover no painting");
        QScrollBar* barra = atual->findChild<QScrollArea*>()->verticalScrollBar();
        barra->setValue(barra->maximum() / 2);
        canto = faixa->ribbonArea(true).boundingRect().toAlignedRect();
    }
    static JanelaComFaixa& get() { return SharedFixture::get<JanelaComFaixa>(); }
};

void repintar(benchmark::State& state, bool comFaixa, bool inteira) {
    JanelaComFaixa& j = JanelaComFaixa::get();
    j.faixa->setVisible(comFaixa);
    for (auto _ : state) {
        if (inteira)
            j.janela.repaint();
        else
            j.janela.repaint(j.canto);
    }
    j.faixa->show();
    state.counters["widgets"] = j.janela.findChildren<QWidget*>().size();
}

void BM_FaixaHomologacaoCantoRepintado(benchmark::State& state) { repintar(state, true, false); }
void BM_ReferenciaCantoRepintadoSemFaixa(benchmark::State& state) { repintar(state, false, false); }
void BM_FaixaHomologacaoJanelaRepintada(benchmark::State& state) { repintar(state, true, true); }
void BM_ReferenciaJanelaRepintadaSemFaixa(benchmark::State& state) { repintar(state, false, true); }

}  // namespace

BENCHMARK(BM_FaixaHomologacaoCantoRepintado)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenciaCantoRepintadoSemFaixa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaixaHomologacaoJanelaRepintada)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenciaJanelaRepintadaSemFaixa)->Unit(benchmark::kMicrosecond);
