// The translations are complete: lupdate is run over the sources that the
// build hands to it (the project file that the build's lupdate target
// writes, so sources added to that list are covered too) into a copy of each
// translation file, and every entry of the copy must be finished. A text that
// lupdate finds and the file lacks comes back as an unfinished entry, a text
// that the sources no longer have as a vanished one.
#include <QDirIterator>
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

struct Message
{
    QString context;
    QString source;
    QString translation; // the numerus forms joined
    QString type;        // "unfinished", "obsolete", "vanished" or empty
};

// Every message of a translation file, or an empty list with the error.
std::vector<Message> readMessages(const QString& tsFile, std::string* error)
{
    std::vector<Message> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + tsFile.toStdString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            text = nullptr;
            if (xml.name() == u"name")
                text = &context, context.clear();
            else if (xml.name() == u"message")
                m = Message{context, {}, {}, {}};
            else if (xml.name() == u"source")
                text = &m.source;
            else if (xml.name() == u"translation")
                m.type = xml.attributes().value("type").toString(), text = &m.translation;
            else if (xml.name() == u"numerusform")
                text = &m.translation;
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement()) {
            text = nullptr;
            if (xml.name() == u"message")
                messages.push_back(m);
        }
    }
    if (xml.hasError()) {
        *error = "malformed: " + xml.errorString().toStdString();
        return {};
    }
    return messages;
}

// "kind: context: source" for every entry of the file that is not a
// finished, non-empty translation.
std::vector<std::string> unfinishedEntries(const QString& tsFile)
{
    std::string error;
    const std::vector<Message> messages = readMessages(tsFile, &error);
    if (!error.empty())
        return {error};
    std::vector<std::string> found;
    for (const Message& m : messages) {
        QString kind = m.type;
        if (m.type == "obsolete")
            kind = "vanished";
        else if (m.type.isEmpty() && m.translation.isEmpty())
            kind = "empty";
        if (!kind.isEmpty())
            found.push_back((kind + ": " + m.context + ": " + m.source).toStdString());
    }
    return found;
}

// What a translation must keep of its source, as the faults it finds:
// the %1-style arguments, the rich-text markup (every tag, in order), the
// spaces at either end (the design handler's title suffixes are appended as
// they stand), the closing punctuation, and a mnemonic where the source has
// one and only there.
std::vector<std::string> formFaults(const Message& m)
{
    auto all = [](const QString& text, const QRegularExpression& re) {
        QStringList found;
        for (auto it = re.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        return found;
    };
    static const QRegularExpression argument(QStringLiteral("%L?\\d+"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    auto closing = [](const QString& text) {
        const QString t = text.trimmed();
        return t.isEmpty() || !QStringLiteral(".:,;!?").contains(t.back()) ? QChar() : t.back();
    };
    auto hasMnemonic = [&](const QString& text) {
        return !text.startsWith('<') && QString(text).remove(QStringLiteral("&&")).contains(mnemonic);
    };
    const QString& s = m.source;
    const QString& t = m.translation;
    std::vector<std::string> faults;
    if (sorted(all(s, argument)) != sorted(all(t, argument)))
        faults.push_back("arguments");
    if (all(s, tag) != all(t, tag))
        faults.push_back("markup");
    if (leading.match(s).captured() != leading.match(t).captured()
        || trailing.match(s).captured() != trailing.match(t).captured())
        faults.push_back("spaces");
    if (closing(s) != closing(t))
        faults.push_back("punctuation");
    if (hasMnemonic(s) != hasMnemonic(t))
        faults.push_back("mnemonic");
    return faults;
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

TEST_F(Translations, EveryTranslationKeepsTheFormOfItsSource)
{
    for (const QString& ts : project.translations) {
        SCOPED_TRACE(ts.toStdString());
        std::string error;
        const std::vector<Message> messages = readMessages(ts, &error);
        ASSERT_EQ(error, "");
        std::vector<std::string> faulty;
        for (const Message& m : messages)
            for (const std::string& fault : formFaults(m))
                faulty.push_back(fault + ": " + m.context.toStdString() + ": " + m.source.left(60).toStdString());
        EXPECT_EQ(faulty, std::vector<std::string>());
    }
}

// The check itself, one fault at a time.
TEST(TranslationForm, FindsEachFault)
{
    const struct
    {
        const char* source;
        const char* translation;
        std::vector<std::string> faults;
    } cases[] = {
        {"Move %1 of %2", "Premik %2 od %1", {}},
        {"Move %1 of %2", "Premik %1", {"arguments"}},
        {"<p><b>Tree</b> grows.</p>", "<p><b>Drevo</b> raste.</p>", {}},
        {"<p><b>Tree</b> grows.</p>", "<p>Drevo raste.</p>", {"markup"}},
        {" for strand distribution", "za porazdelitev žil", {"spaces"}},
        {"0 ", "0", {"spaces"}},
        {"Trunk height:", "Višina debla", {"punctuation"}},
        {"Could not open file.", "Datoteke ni bilo mogoče odpreti", {"punctuation"}},
        {"Design &strand distribution", "Oblikuj porazdelitev ž&il", {}},
        {"Design &strand distribution", "Oblikuj porazdelitev žil", {"mnemonic"}},
        {"Display sun", "Prikaži &sonce", {"mnemonic"}},
        {"Salt && pepper", "Sol && poper", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        EXPECT_EQ(formFaults({"C", QString::fromUtf8(c.source), QString::fromUtf8(c.translation), {}}), c.faults);
    }
}

// Every file of the libraries whose texts pass through the translation
// function is among the sources that lupdate reads: a message that a
// library shows would stay English otherwise.
TEST_F(Translations, LupdateReadsEveryLibrarySourceWithTranslatableTexts)
{
    const QRegularExpression marker(
        QStringLiteral("\\btr\\(|QT_TR_NOOP|QT_TRANSLATE_NOOP|QCoreApplication::translate\\("));
    QStringList sources;
    for (const QString& source : project.sources)
        sources << QFileInfo(source).canonicalFilePath();
    QStringList marked;
    for (const char* library : {"src/ecosystem", "src/vilgo"}) {
        QDirIterator it(QStringLiteral(GORVANI_SOURCE_DIR "/") + library, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QFileInfo(it.next()).canonicalFilePath();
            if (readFile(path).contains(marker))
                marked << path;
        }
    }
    EXPECT_GE(marked.size(), 2) << "the elevation-model reader and the model object show messages";
    for (const QString& path : marked)
        EXPECT_TRUE(sources.contains(path)) << path.toStdString();
}
