#include "app/shared/aws/aws_shared.h"

#include <QFileInfo>
#include <QUuid>

#include "app/shared/aws/aws_bucket.h"
#include "app/shared/utils/zip_utils.h"

QString AwsShared::generateFilename(const QString& filePath, const QString& documentName) {
    // Taken from the file's own name: a folder of this machine never reaches the public key.
    const QString fileName = QFileInfo(filePath).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    QString name = documentName;
    if (!extension.isEmpty()) name.remove(extension);
    // A separator would make a folder of the bucket, and ".." a path a link cannot name.
    name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'))
        .replace(QLatin1Char('\\'), QLatin1Char('_'));
    name += QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

std::optional<QString> AwsShared::shareFiles(const QStringList& files, const QString& documentName,
                                             EnumSharingMode mode) {
    if (files.isEmpty()) return std::nullopt;
    const QString file = files.size() == 1 ? files.first() : ZipUtils::create(documentName, files);
    // The company's folder is its customer number at the maker, which this installation does
    // not hold yet: objects go to the bucket's root.
    return AwsBucket::upload(file, AwsBucket::key(std::nullopt, generateFilename(file, documentName)), mode);
}
