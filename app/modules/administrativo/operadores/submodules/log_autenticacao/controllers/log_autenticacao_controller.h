#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/services/log_autenticacao_service.h"

// The authorisation log as its page lists it: the requests of the last load, newest first,
// and those the search text keeps. Every word of the search (split at single blanks, accents
// and capitals ignored) must be found in one of the row's six texts: the kind's description,
// the details, both operators' names, the device's name and the creation time as shown.
class LogAutenticacaoController : public QObject {
    Q_OBJECT
public:
    explicit LogAutenticacaoController(std::shared_ptr<ILogAutenticacaoService> service);

    // Reads the requests of the filter (with this controller's choice of refused requests);
    // a failure keeps the rows of the last load. Same as `aplicar(ler(filtro))`.
    void load(FiltroRegistrosAutenticacao filtro);
    // The read alone, touching nothing of the controller but the service: it may run on a
    // worker thread while the page goes on showing the rows of the last load.
    QList<RegistroAutenticacaoDto> ler(FiltroRegistrosAutenticacao filtro, bool mostrarTentativasNegadas) const;
    // Puts the requests read in place of the rows (on the controller's thread).
    void aplicar(QList<RegistroAutenticacaoDto> lidos);

    const QList<RegistroAutenticacaoDto>& logs() const { return logs_; }
    // The rows shown, in the order of `logs`; the page reads them one by one.
    QList<RegistroAutenticacaoDto> logsDisplay() const;
    qsizetype quantidadeExibida() const { return exibidos_.size(); }
    const RegistroAutenticacaoDto& exibido(qsizetype linha) const { return logs_[exibidos_[linha]]; }
    const QString& search() const { return search_; }
    void setSearch(const QString& search);
    bool mostrarTentativasNegadas() const { return mostrarTentativasNegadas_; }
    void setMostrarTentativasNegadas(bool mostrar);

    // The six texts of a row as the search reads them, joined by line breaks.
    static QString chaveDeBusca(const RegistroAutenticacaoDto& registro);

signals:
    void logsDisplayChanged();
    void mostrarTentativasNegadasChanged(bool mostrar);

private:
    void filtrar(bool aPartirDoAnterior);
    std::string_view chave(qsizetype linha) const;
    bool contemTodas(qsizetype linha, size_t aPartirDaPalavra) const;
    static quint64 letrasDe(std::string_view texto);

    std::shared_ptr<ILogAutenticacaoService> service_;
    QList<RegistroAutenticacaoDto> logs_;
    // The search texts of `logs_`, made once per load, in UTF-8 and laid end to end (each
    // ends with a line break): folded text is almost all ASCII, a byte search of UTF-8 finds
    // exactly the UTF-8 of a word, and one scan over the whole text skips the rows without
    // the word at the speed of a memory search.
    std::string chaves_;
    // Where each row's text begins in `chaves_`, and the end.
    std::vector<size_t> inicios_;
    // Per row, which of the letters a-z and digits its text holds (one bit each): a word
    // whose letters a row lacks is passed over without a search, and a one-letter word is
    // answered by the bit alone.
    std::vector<quint64> letras_;
    // Positions in `logs_` of the rows shown.
    QList<qsizetype> exibidos_;
    QString search_;
    QStringList palavras_;
    std::vector<std::string> palavrasUtf8_;
    std::vector<quint64> letrasPalavras_;
    bool mostrarTentativasNegadas_ = false;
};
