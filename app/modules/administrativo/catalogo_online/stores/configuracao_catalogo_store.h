#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_hora_atendimento_store.h"

// The online catalogue and digital menu settings as the settings pages edit them. A hub holds
// one built from the saved record; a sub-page edits a clone, saves its record (toDto) and answers
// the store rebuilt from what was saved, so an abandoned edit never reaches the hub. The two
// channel switches never change on a living store. It validates nothing and reads nothing.
class ConfiguracaoCatalogoStore : public ObservableStore {
    Q_OBJECT
public:
    // Every field the store is built with; weekday lists left absent start empty.
    struct Campos {
        std::optional<BaseStoreFields> base;
        QByteArray logo;
        QByteArray capa;
        bool darkModeHabilitado = false;
        QColor corPrimariaLightMode = QColor(255, 82, 82);
        QColor corPrimariaDarkMode = QColor(255, 82, 82);
        QString areasAtendidas;
        bool catalogoOnlineHabilitado = false;
        bool menuDigitalHabilitado = false;
        // Sunday first.
        std::array<std::optional<HorariosDoDia>, 7> dias;
        QString subdominio;
        bool mostrarTaxasDelivery = false;
        bool bloquearPedidosForaDoHorario = false;
        bool loginHabilitado = false;
        bool controleEstoqueCatalogoOnlineHabilitado = false;
        bool ocultarProdutosSemEstoqueCatalogoOnline = false;
        bool avisoEscassezCatalogoOnlineHabilitado = false;
        double qtdEstoqueAvisoEscassezCatalogoOnline = 0;
        bool controleEstoqueMenuDigitalHabilitado = false;
        bool ocultarProdutosSemEstoqueMenuDigital = false;
        qint64 ultimoIdPedidoImportado = 0;
        QString idDispositivoPolling;
        bool avisoSonoro = false;
        bool avisoSonoroContinuo = false;
        bool notificacaoHabilitada = false;
        bool pedidosMenuDigitalHabilitado = false;
        QList<EnumOpcaoEntrega> opcoesEntrega;
        QList<EnumCatalogoFormaPagamento> formasPagamentoEntregaRetirada;
        QString urlFacebook;
        QString urlInstagram;
    };

    // The key under which a settings sub-page's route receives the store it edits a copy of.
    static inline const QString kArgumentoRota = QStringLiteral("configuracaoCatalogo");

    explicit ConfiguracaoCatalogoStore(Campos campos);

    BaseStoreFields base;

    const QByteArray& logo() const { return c_.logo; }
    const QByteArray& capa() const { return c_.capa; }
    bool darkModeHabilitado() const { return c_.darkModeHabilitado; }
    const QColor& corPrimariaLightMode() const { return c_.corPrimariaLightMode; }
    const QColor& corPrimariaDarkMode() const { return c_.corPrimariaDarkMode; }
    const QString& areasAtendidas() const { return c_.areasAtendidas; }
    bool catalogoHabilitado() const { return c_.catalogoOnlineHabilitado; }
    bool menuDigitalHabilitado() const { return c_.menuDigitalHabilitado; }
    const QString& subdominio() const { return c_.subdominio; }
    bool mostrarTaxasDelivery() const { return c_.mostrarTaxasDelivery; }
    bool bloquearPedidosForaDoHorario() const { return c_.bloquearPedidosForaDoHorario; }
    bool loginHabilitado() const { return c_.loginHabilitado; }
    bool controleEstoqueCatalogoOnlineHabilitado() const { return c_.controleEstoqueCatalogoOnlineHabilitado; }
    bool ocultarProdutosSemEstoqueCatalogoOnline() const { return c_.ocultarProdutosSemEstoqueCatalogoOnline; }
    bool avisoEscassezCatalogoOnlineHabilitado() const { return c_.avisoEscassezCatalogoOnlineHabilitado; }
    double qtdEstoqueAvisoEscassezCatalogoOnline() const { return c_.qtdEstoqueAvisoEscassezCatalogoOnline; }
    bool controleEstoqueMenuDigitalHabilitado() const { return c_.controleEstoqueMenuDigitalHabilitado; }
    bool ocultarProdutosSemEstoqueMenuDigital() const { return c_.ocultarProdutosSemEstoqueMenuDigital; }
    qint64 ultimoIdPedidoImportado() const { return c_.ultimoIdPedidoImportado; }
    const QString& idDispositivoPolling() const { return c_.idDispositivoPolling; }
    bool avisoSonoro() const { return c_.avisoSonoro; }
    bool avisoSonoroContinuo() const { return c_.avisoSonoroContinuo; }
    bool notificacaoHabilitada() const { return c_.notificacaoHabilitada; }
    bool pedidosMenuDigitalHabilitado() const { return c_.pedidosMenuDigitalHabilitado; }
    const QList<EnumOpcaoEntrega>& opcoesEntrega() const { return c_.opcoesEntrega; }
    const QList<EnumCatalogoFormaPagamento>& formasPagamentoEntregaRetirada() const {
        return c_.formasPagamentoEntregaRetirada;
    }
    const QString& urlFacebook() const { return c_.urlFacebook; }
    const QString& urlInstagram() const { return c_.urlInstagram; }

    // The periods of a weekday, and the seven lists Sunday first.
    const HorariosDoDia& dia(EnumDiaAtendimento dia) const;
    const HorariosDoDia& domingo() const { return dias_[0]; }
    const HorariosDoDia& segunda() const { return dias_[1]; }
    const HorariosDoDia& terca() const { return dias_[2]; }
    const HorariosDoDia& quarta() const { return dias_[3]; }
    const HorariosDoDia& quinta() const { return dias_[4]; }
    const HorariosDoDia& sexta() const { return dias_[5]; }
    const HorariosDoDia& sabado() const { return dias_[6]; }
    const std::array<HorariosDoDia, 7>& dias() const { return dias_; }
    // Every period of the seven days, Sunday's first, deleted ones included.
    HorariosDoDia horarios() const;
    int qtdHorarios() const { return int(horarios().size()); }
    // One line naming the days with live periods ("Todos os dias", "Somente quarta-feira",
    // "De segunda-feira a sexta-feira", ...); none when no day has any.
    std::optional<QString> horarioAtendimentoDisplay() const;

    QByteArray setLogo(QByteArray logo) { return set(c_.logo, std::move(logo)); }
    QByteArray setCapa(QByteArray capa) { return set(c_.capa, std::move(capa)); }
    bool setDarkModeHabilitado(bool v) { return set(c_.darkModeHabilitado, v); }
    QColor setCorPrimaria(QColor cor) { return set(c_.corPrimariaLightMode, cor); }
    QColor setCorSecundaria(QColor cor) { return set(c_.corPrimariaDarkMode, cor); }
    QString setAreasAtendidas(QString v) { return set(c_.areasAtendidas, std::move(v)); }
    // Kept in lower case; none stays none.
    QString setSubdominio(const QString& subdominio) {
        return set(c_.subdominio, subdominio.isNull() ? QString() : subdominio.toLower());
    }
    QString setUrlFacebook(QString v) { return set(c_.urlFacebook, std::move(v)); }
    QString setUrlInstagram(QString v) { return set(c_.urlInstagram, std::move(v)); }
    // None is false for these switches.
    bool setMostrarTaxasDelivery(std::optional<bool> v) { return set(c_.mostrarTaxasDelivery, v.value_or(false)); }
    bool setBloquearPedidosForaDoHorario(std::optional<bool> v) {
        return set(c_.bloquearPedidosForaDoHorario, v.value_or(false));
    }
    bool setLoginHabilitado(std::optional<bool> v) { return set(c_.loginHabilitado, v.value_or(false)); }
    bool setAvisoSonoro(std::optional<bool> v) { return set(c_.avisoSonoro, v.value_or(false)); }
    bool setAvisoSonoroContinuo(std::optional<bool> v) { return set(c_.avisoSonoroContinuo, v.value_or(false)); }
    bool setNotificacaoHabilitada(std::optional<bool> v) { return set(c_.notificacaoHabilitada, v.value_or(false)); }
    bool setPedidosMenuDigitalHabilitado(std::optional<bool> v) {
        return set(c_.pedidosMenuDigitalHabilitado, v.value_or(false));
    }
    bool setControleEstoqueCatalogoOnlineHabilitado(bool v) { return set(c_.controleEstoqueCatalogoOnlineHabilitado, v); }
    bool setOcultarProdutosSemEstoqueCatalogoOnline(bool v) { return set(c_.ocultarProdutosSemEstoqueCatalogoOnline, v); }
    bool setAvisoEscassezCatalogoOnlineHabilitado(bool v) { return set(c_.avisoEscassezCatalogoOnlineHabilitado, v); }
    double setQtdEstoqueAvisoEscassezCatalogoOnline(double v) { return set(c_.qtdEstoqueAvisoEscassezCatalogoOnline, v); }
    bool setControleEstoqueMenuDigitalHabilitado(bool v) { return set(c_.controleEstoqueMenuDigitalHabilitado, v); }
    bool setOcultarProdutosSemEstoqueMenuDigital(bool v) { return set(c_.ocultarProdutosSemEstoqueMenuDigital, v); }
    QString setIdDispositivoPolling(QString v) { return set(c_.idDispositivoPolling, std::move(v)); }
    // On appends the option unless it is there; off (or none) removes it.
    void changeOpcaoEntrega(EnumOpcaoEntrega opcao, std::optional<bool> habilitar);
    void setFormasPagamentoEntregaRetirada(QList<EnumCatalogoFormaPagamento> formas) {
        set(c_.formasPagamentoEntregaRetirada, std::move(formas));
    }
    // Edits one weekday's list in place (clear, add, add all; the periods' times), one change.
    void alterarDia(EnumDiaAtendimento dia, const std::function<void(HorariosDoDia&)>& edicao);
    // Marks every period of the seven days deleted now; they stay in their lists and in
    // `horarios`, and leave the summary. Notifies nobody (base fields are not observable).
    void deletarHorarios();

    // An independent copy: same id, every value, new period objects.
    std::shared_ptr<ConfiguracaoCatalogoStore> clone() const;
    // The record to save: colours as lower-case ARGB digits without leading zeros, every period
    // (deleted ones too, so the deletion is stored), no last migrated order.
    ConfiguracaoCatalogoDto toDto() const;
    // For debugging: one "name: value" line per observable field, then per computed value, in
    // declaration order (the two channel switches only as the computed values). Images show
    // their size, not their bytes; enumerations read "EnumOpcaoEntrega.entrega".
    QString toString() const;

private:
    Campos c_;
    std::array<HorariosDoDia, 7> dias_;
};

Q_DECLARE_METATYPE(std::shared_ptr<ConfiguracaoCatalogoStore>)
