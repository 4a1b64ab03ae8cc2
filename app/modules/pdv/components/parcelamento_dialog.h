#pragma once

#include <QCoroTask>
#include <QMetaType>
#include <optional>

#include "app/modules/pdv/submodules/venda/services/pdv_pagamento_integrado_transacao.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/widgets/paginas_deslizantes.h"

class QAbstractButton;
class QLabel;
class QToolButton;

// How a credit-card charge is split: "À vista" at once, or a type paid by the merchant or by
// the card issuer and then 2 to 99 instalments, typed on the keypad or stepped. In a window of
// at least 450 × 400 it is a 600-wide card whose digits choose a type by its stored value; in a
// smaller one it fills the window, and the back key returns from the number to the types and
// never closes it.
class ParcelamentoDialog : public DialogRoute {
    Q_OBJECT
public:
    using Parcelamento = PdvPagamentoIntegradoTransacao::Parcelamento;

    // `posicao` of `quantidade` payments of this charge run; none when closed without a choice.
    static QCoro::Task<std::optional<Parcelamento>> show(QWidget* context, int posicao, int quantidade);

    ParcelamentoDialog(QWidget* context, int posicao, int quantidade);

    static constexpr int kLarguraMinima = 450;
    static constexpr int kAlturaMinima = 400;
    // How long a change of page slides.
    static constexpr int kDeslizeMs = 500;

    int pagina() const { return pagina_; }
    // The slide between the pages; a test moves it to its end at once.
    QVariantAnimation* deslize() const { return paginas_->deslize(); }
    int numeroParcelas() const { return numeroParcelas_; }

    void escolherTipo(EnumTipoParcelamentoPos tipo);
    // The keypad's key: a digit or "00", none for erase.
    void digitar(const std::optional<QString>& tecla);
    void alterarParcelas(int passo);
    void voltar();
    void confirmar();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Keys of the card and of the full-window layout alike; true when taken.
    bool tecla(QKeyEvent* event);
    void setPagina(int pagina);
    void refresh();

    bool compacto_;
    int pagina_ = 0;
    std::optional<EnumTipoParcelamentoPos> tipo_;
    int numeroParcelas_ = 2;
    QString digitado_;
    bool salvando_ = false;
    PaginasDeslizantes* paginas_;
    QLabel* tipoEscolhido_;
    QLabel* valor_;
    QToolButton* diminuir_;
    QToolButton* aumentar_;
    QAbstractButton* voltar_;
    QAbstractButton* confirmar_;
};

Q_DECLARE_METATYPE(PdvPagamentoIntegradoTransacao::Parcelamento)
