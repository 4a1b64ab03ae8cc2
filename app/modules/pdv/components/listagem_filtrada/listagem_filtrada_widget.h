#pragma once

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class AppController;
class FiltrosWidget;
class LoadWidget;
class QLabel;
class QListView;
class QStackedWidget;
class QToolButton;

// The frame the counter's listings share: the app bar with the filter button on a narrow
// screen, the list with its empty state, the waiting overlay over the whole page while busy,
// the totals card lying over the list's end with the eye that masks it ("R$ •••••") behind the
// operator's permission, the export pieces, and the filter panel beside the list on a wide
// screen or as a drawer on a narrow one. The page keeps its filters, rows and actions; the
// frame only lays them out.
class ListagemFiltradaWidget : public QWidget {
    Q_OBJECT
public:
    struct Opcoes {
        QString titulo;
        // Shown in place of the list when it has no rows.
        QWidget* vazio = nullptr;
        QString chaveLista;
        // Small notes above the list's column titles.
        QStringList notas;
        // The titles over the list's columns, the first on the left (two parts of the width),
        // each other one part: one on the right, several centred; no header when empty.
        QStringList cabecalho;
        // Shown in place of the list when given: a few rows of widgets that need no list view.
        // It leaves the card's height of room at its end.
        QWidget* corpo = nullptr;
        QString legendaTotal;
        QString chaveTotal;
        // A count on the card's left, the total then on its right; none when empty.
        QString legendaQuantidade;
        QString chaveQuantidade;
        // The card's own content in place of the count, the total and the eye.
        QWidget* conteudoCartao = nullptr;
        // No totals card: the export pieces alone at the right of the list's end.
        bool semCartao = false;
        // The export pieces: inside the totals card after its eye, or beside the card.
        QList<QWidget*> exportacao;
        bool exportacaoNoCartao = false;
        // The filter inputs and what applying them does; a listing that applies none has neither
        // the panel nor its button.
        QList<QWidget*> filtros;
        std::function<void()> aplicarFiltros;
        // The panel beside the body whenever the window is wider than high, not only on a wide
        // screen.
        bool filtrosAoLadoNaHorizontal = false;
        // The eye: whether the totals are masked now, what flips them, and the text the
        // permission log keeps when a supervisor lets them show.
        AppController* app = nullptr;
        std::function<bool()> totaisOcultos;
        std::function<void()> alternarTotais;
        QString textoPermissaoTotais;
    };

    explicit ListagemFiltradaWidget(Opcoes opcoes, QWidget* parent = nullptr);

    // Null when the page gave a body of its own.
    QListView* lista() const { return lista_; }
    // While busy (searching or writing a report) the waiting overlay with `textoOcupado` lies
    // over the whole page, filters included, and the list keeps the rows it had under it; the
    // empty state shows only without rows once nothing runs.
    void mostrar(bool ocupado, const QString& textoOcupado, bool semLinhas);
    // The total as money, or masked; the eye only where the operator may flip it.
    void setTotal(double valor, bool oculto, bool exibirOlho);
    void setQuantidade(qsizetype quantidade);
    // Opens the filter panel where it is a drawer; a wide screen shows it anyway and opens no
    // drawer.
    void abrirFiltros();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void dispor();
    bool filtrosAoLado() const;
    QCoro::Task<> alternarTotais();

    Opcoes o_;
    bool gavetaAberta_ = false;
    QToolButton* botaoFiltros_;
    FiltrosWidget* filtros_;
    QStackedWidget* corpo_;
    QListView* lista_ = nullptr;
    // The list or the page's own body: the card lies over its end.
    QWidget* conteudo_;
    QWidget* rodape_;
    QLabel* total_ = nullptr;
    QLabel* quantidade_ = nullptr;
    QToolButton* olho_ = nullptr;
    QLabel* textoCarregando_;
    LoadWidget* carregando_;
};
