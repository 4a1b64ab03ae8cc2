#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class QPainter;
class VendaItemStore;

// The row of one sale line: description and value, quantity × unit price with its discount,
// add-ons, attendant and note; a composed line (a multi-flavour item) lists its members under
// it behind a thin bar. A cancelled line is red and struck through; a saved one is drawn in
// the small-text colour. The summary's list paints rows with `pintar` (one painter for every
// row); a dialog places one as a widget.
class ResumoItemWidget : public QWidget {
    Q_OBJECT
public:
    struct Opcoes {
        bool riscado = false;
        bool salvo = false;
        bool exibirAtendente = false;
        bool modoAutoatendimento = false;
    };

    // What a row shows, read from the line (or its composed line) once per paint.
    struct Dados {
        struct Membro {
            QString descricao;
            QString texto;
            bool cancelado = false;
        };
        bool cancelado = false;
        QString descricao;
        // "2 UN x R$ 3,50 "
        QString quantidadeTexto;
        QString valor;
        // "Desc. (- 10,00%)", empty without a discount.
        QString desconto;
        QString complementos;
        QString atendente;
        QString observacao;
        bool temPagamento = false;
        QList<Membro> membros;
    };

    ResumoItemWidget(std::shared_ptr<VendaItemStore> item, Opcoes opcoes, QWidget* parent = nullptr);

    static Dados dadosDe(const VendaItemStore& item, const Opcoes& opcoes);
    static int altura(const Dados& dados, const Opcoes& opcoes);
    static void pintar(QPainter& p, const QRect& area, const Dados& dados, const Opcoes& opcoes);

    QSize sizeHint() const override;
    const std::shared_ptr<VendaItemStore>& item() const { return item_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<VendaItemStore> item_;
    Opcoes opcoes_;
};
