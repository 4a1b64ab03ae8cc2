#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Reads of the start-up error page and the rebuild of a damaged database. Everything opens
// the file as it is, without the schema creation and migration of the normal access, so it
// works on a file the normal access refuses.
class IErroInicializacaoAppRepositoryLocal {
public:
    struct InfoReenvioEmail {
        std::optional<QDateTime> dataHoraUltimoReenvioEmailRestaurarBackup;
        int qtdReenvioEmailRestaurarBackup = 0;
    };
    struct CpfCnpjEmail {
        std::optional<QString> cpfCnpj;
        std::optional<QString> email;
    };

    virtual ~IErroInicializacaoAppRepositoryLocal() = default;
    // The three reads never fail: an unreadable file gives their defaults.
    virtual InfoReenvioEmail getInfoReenvioEmailRestauracaoBackup() = 0;
    virtual CpfCnpjEmail getCpfCnpjEmail() = 0;
    virtual int getDadosSincronizacao() = 0;
    // Failures are ignored.
    virtual void updateInfoReenvioEmailRestauracaoBackup(const std::optional<QDateTime>& dataHora,
                                                         int quantidade) = 0;
    // Salvages what the damaged file still holds into a new file that replaces it; the damaged
    // file stays aside under a dated name. Fails with "Erro ao restaurar o banco de dados: …".
    virtual void restaurarBancoDeDadosCorrompido() = 0;
};

class ErroInicializacaoAppRepositoryLocal : public IErroInicializacaoAppRepositoryLocal {
public:
    // Debian's SQLite command-line shell; never a program from the working folder.
    inline static const QString kSqlite3 = QStringLiteral("/usr/bin/sqlite3");

    // `databasePath` empty: the application's database file.
    explicit ErroInicializacaoAppRepositoryLocal(QString databasePath = {},
                                                 QString sqlite3Program = kSqlite3);

    InfoReenvioEmail getInfoReenvioEmailRestauracaoBackup() override;
    CpfCnpjEmail getCpfCnpjEmail() override;
    int getDadosSincronizacao() override;
    void updateInfoReenvioEmailRestauracaoBackup(const std::optional<QDateTime>& dataHora,
                                                 int quantidade) override;
    void restaurarBancoDeDadosCorrompido() override;

    // Names derived from the database path; only the file's own ".db" is replaced.
    static QString pathCorrompido(const QString& databasePath);
    static QString pathSql(const QString& databasePath);
    static QString pathDeletado(const QString& databasePath, const QDateTime& when);

private:
    QString databasePath() const;
    void restaurar();

    QString databasePath_;
    QString sqlite3Program_;
};
