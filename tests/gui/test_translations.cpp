// The translations are complete: lupdate is run over the sources that the
// build hands to it (the project file that the build's lupdate target
// writes, so sources added to that list are covered too) into a copy of each
// translation file, and every entry of the copy must be finished. A text that
// lupdate finds and the file lacks comes back as an unfinished entry, a text
// that the sources no longer have as a vanished one.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct LupdateProject
{
    QString projectFile;
    QStringList includePaths;
    QStringList sources;
    QStringList translations;
};

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The project file holds lines such as: set(lupdate_sources "a.cpp;b.ui").
LupdateProject readProject(const QString& path)
{
    LupdateProject project;
    const QRegularExpression line(QStringLiteral("set\\((\\w+) \"([^\"]*)\"\\)"));
    for (auto it = line.globalMatch(readFile(path)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringList values = m.captured(2).split(';', Qt::SkipEmptyParts);
        if (m.captured(1) == "lupdate_project_file")
            project.projectFile = m.captured(2);
        else if (m.captured(1) == "lupdate_include_paths")
            project.includePaths = values;
        else if (m.captured(1) == "lupdate_sources")
            project.sources = values;
        else if (m.captured(1) == "lupdate_translations")
            project.translations = values;
    }
    // As the build's own run: generated sources that do not exist yet are left out.
    QStringList existing;
    for (const QString& source : project.sources)
        if (QFile::exists(source))
            existing << source;
    project.sources = existing;
    return project;
}

// "kind: context: source" for every entry of the file that is not a
// finished, non-empty translation.
std::vector<std::string> unfinishedEntries(const QString& tsFile)
{
    std::vector<std::string> found;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {"cannot read " + tsFile.toStdString()};
    QXmlStreamReader xml(&file);
    QString context, source, type, translation;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            text = nullptr;
            if (xml.name() == u"name")
                text = &context, context.clear();
            else if (xml.name() == u"message")
                source.clear(), translation.clear(), type.clear();
            else if (xml.name() == u"source")
                text = &source;
            else if (xml.name() == u"translation")
                type = xml.attributes().value("type").toString(), text = &translation;
            else if (xml.name() == u"numerusform")
                text = &translation;
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            text = nullptr;
            if (xml.name() == u"message") {
                QString kind = type;
                if (type == "obsolete")
                    kind = "vanished";
                else if (type.isEmpty() && translation.isEmpty())
                    kind = "empty";
                if (!kind.isEmpty())
                    found.push_back((kind + ": " + context + ": " + source).toStdString());
            }
        }
    }
    if (xml.hasError())
        found.push_back("malformed: " + xml.errorString().toStdString());
    return found;
}

// Runs lupdate over the project's sources into a copy of the translation
// file (changed by spoil first, when given) and lists what the copy lacks.
std::vector<std::string> checkTranslation(const LupdateProject& project, const QString& tsFile,
                                          const std::function<QString(QString)>& spoil = {})
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {"no temporary folder"};
    const QString copy = dir.filePath(QFileInfo(tsFile).fileName());
    QString contents = readFile(tsFile);
    if (contents.isEmpty())
        return {"cannot read " + tsFile.toStdString()};
    if (spoil)
        contents = spoil(contents);
    if (!writeFile(copy, contents.toUtf8()))
        return {"cannot write the copy"};

    QJsonObject json;
    json["projectFile"] = project.projectFile;
    json["includePaths"] = QJsonArray::fromStringList(project.includePaths);
    json["sources"] = QJsonArray::fromStringList(project.sources);
    json["translations"] = QJsonArray::fromStringList({copy});
    const QString projectJson = dir.filePath("project.json");
    if (!writeFile(projectJson, QJsonDocument(json).toJson()))
        return {"cannot write the project"};

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(GORVANI_LUPDATE, {"-project", projectJson});
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return {"lupdate failed: " + lupdate.readAll().toStdString()};
    return unfinishedEntries(copy);
}

class Translations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = readProject(GORVANI_LUPDATE_PROJECT);
        ASSERT_FALSE(project.sources.isEmpty()) << "no sources in " << GORVANI_LUPDATE_PROJECT;
        ASSERT_FALSE(project.translations.isEmpty()) << "no translation files in " << GORVANI_LUPDATE_PROJECT;
    }
    LupdateProject project;
};

} // namespace

TEST_F(Translations, EveryTextOfTheSourcesHasAFinishedTranslation)
{
    EXPECT_TRUE(project.sources.filter(QRegularExpression("mainwindow\\.ui$")).size() == 1);
    for (const QString& ts : project.translations) {
        SCOPED_TRACE(ts.toStdString());
        EXPECT_EQ(checkTranslation(project, ts), std::vector<std::string>());
    }
}

// The check itself: a copy that lacks an entry, keeps one the sources no
// longer have and has one left unfinished shows all three.
TEST_F(Translations, CheckFindsMissingVanishedAndUnfinishedEntries)
{
    const QString ts = project.translations.front();
    // What the file lacks as it stands (nothing, unless the test above fails).
    const std::vector<std::string> baseline = checkTranslation(project, ts);

    // The first two messages of the file, with their context.
    QXmlStreamReader xml(readFile(ts));
    QStringList contexts, sources;
    QString context;
    while (!xml.atEnd() && sources.size() < 2) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"source")
            contexts << context, sources << xml.readElementText();
    }
    ASSERT_EQ(sources.size(), 2);

    const std::vector<std::string> found = checkTranslation(project, ts, [](QString text) {
        const QRegularExpression message("<message>.*?</message>\\s*", QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch first = message.match(text);
        text.remove(first.capturedStart(), first.capturedLength());
        const QRegularExpressionMatch second = message.match(text);
        QString spoilt = second.captured();
        spoilt.replace("<translation>", "<translation type=\"unfinished\">");
        text.replace(second.capturedStart(), second.capturedLength(), spoilt);
        text.replace("</TS>", "<context>\n    <name>NoSuchClass</name>\n    <message>\n"
                              "        <source>A text no source has</source>\n"
                              "        <translation>Besedilo brez vira</translation>\n"
                              "    </message>\n</context>\n</TS>");
        return text;
    });
    auto has = [&](const QString& line) {
        return std::find(found.begin(), found.end(), line.toStdString()) != found.end();
    };
    EXPECT_TRUE(has("unfinished: " + contexts[0] + ": " + sources[0]));
    EXPECT_TRUE(has("unfinished: " + contexts[1] + ": " + sources[1]));
    EXPECT_TRUE(has("vanished: NoSuchClass: A text no source has"));
    EXPECT_EQ(found.size(), baseline.size() + 3);
}
