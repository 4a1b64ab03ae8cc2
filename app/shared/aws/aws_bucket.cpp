#include "app/shared/aws/aws_bucket.h"

#include "pkg_aws/aws_cognito_identity.h"
#include "pkg_aws/aws_s3.h"
#include "pkg_utils/utils/deployment_settings.h"

QString AwsBucket::key(const std::optional<QString>& companyFolder, const QString& objectName) {
    return companyFolder && !companyFolder->isEmpty() ? *companyFolder + QLatin1Char('/') + objectName : objectName;
}

QString AwsBucket::upload(const QString& filePath, const QString& key, EnumSharingMode mode) {
    const AwsCognitoIdentity cognito(QString::fromUtf8(DeploymentSettings::required(kIdentityPoolSetting)),
                                     QString::fromLatin1(kRegion), qEnvironmentVariable(kCognitoUrlSetting));
    const AwsS3 s3(QString::fromUtf8(DeploymentSettings::required(kBucketSetting)), QString::fromLatin1(kRegion),
                   kExpiresInSeconds, qEnvironmentVariable(kS3UrlSetting));
    const AwsCredentials credentials = cognito.getCredentials();
    if (mode == EnumSharingMode::AWS_SEM_COMPACTAR)
        s3.putObjectStream(credentials, filePath, key);
    else
        s3.putObject(credentials, filePath, key);
    return s3.objectUrl(key);
}
