/*
 * Checks the wording shown to users after a rename: the block of failure details, the display form
 * of names, the text for system errors and the line for each failed item. The expected strings are
 * compared exactly, so a change of wording has to be made here too. Text that comes from the
 * operating system is fetched at run time, because it differs between platforms.
 */
#include <gtest/gtest.h>

#include "engine/rename/outcome_text.h"

TEST(OutcomeText, FailureDetailsShowTheFirstTenLinesAndCountTheRest) {
    struct Case {
        const char* name;
        int lines;
        std::string tail;
    };
    // Ten lines is the limit: 11 errors give ten lines and a count of 11 - 10 = 1, and 25 give a
    // count of 15. Exactly ten must add no count line.
    const Case cases[] = {
        {"one", 1, "\n\n失败详情（部分）：\ne1"},
        {"exactly ten", 10, "e9\ne10"},
        {"one more", 11, "e10\n... 还有 1 条未显示"},
        {"many more", 25, "e10\n... 还有 15 条未显示"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        for (int i = 1; i <= c.lines; ++i) errors.push_back(std::string("e").append(std::to_string(i)));
        const std::string block = engine::failure_details_block(errors);
        // rfind with position 0 can match at the start only, so this is a prefix test.
        EXPECT_EQ(block.rfind("\n\n失败详情（部分）：\ne1", 0), 0u);
        EXPECT_TRUE(block.ends_with(c.tail)) << block;
        EXPECT_EQ(block.find("e11"), std::string::npos);
    }
    // No errors means no heading either, so a caller can append the block unconditionally.
    EXPECT_EQ(engine::failure_details_block({}), "");
}

TEST(OutcomeText, NamesShowControlCharactersAndBytesThatAreNotUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A control character becomes the Unicode symbol at U+2400 plus its code, so a line break
    // (0x0A) shows as U+240A; delete (0x7F) has its own symbol, U+2421. Each undecodable byte
    // gives one U+FFFD, which is why the two bytes of the cut-off sequence give two.
    const Case cases[] = {
        {"plain", "照片 1.jpg", "照片 1.jpg"},
        {"line break and tab", "a\nb\tc", "a\u240Ab\u2409c"},
        {"carriage return and escape", "a\rb\x1b[31m", "a\u240Db\u241B[31m"},
        {"delete", "a\x7f", "a\u2421"},
        {"a byte that is not UTF-8", "a\xff.txt", "a\uFFFD.txt"},
        {"a cut-off sequence", "a\xe7\x85", "a\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::shown_name(c.text), c.shown) << c.name;
}

TEST(OutcomeText, SystemErrorsUsersMeetAreSaidInChineseWithTheSystemsOwnText) {
    struct Case {
        std::errc error;
        std::string chinese;
    };
    const Case cases[] = {
        {std::errc::permission_denied, "没有权限"},
        {std::errc::operation_not_permitted, "没有权限"},
        {std::errc::read_only_file_system, "磁盘或文件夹为只读"},
        {std::errc::no_space_on_device, "磁盘空间不足"},
        {std::errc::filename_too_long, "名称过长"},
        {std::errc::device_or_resource_busy, "正被其他程序使用"},
        {std::errc::no_such_file_or_directory, "找不到该项目"},
        {std::errc::file_exists, "目标已存在"},
        {std::errc::cross_device_link, "不能在不同磁盘之间移动"},
    };
    for (const auto& c : cases) {
        const std::error_code ec = std::make_error_code(c.error);
        // The system's message follows in full-width brackets, so the exact cause stays visible
        // where two errors share one wording, as the first two rows do.
        EXPECT_EQ(engine::system_error_text(ec), c.chinese + "（" + ec.message() + "）");
    }
    // An error without a Chinese wording shows the system's message alone, with no brackets.
    const std::error_code other = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(engine::system_error_text(other), other.message());
}

TEST(OutcomeText, EveryReasonIsWordedAsTheLinesSay) {
    using engine::Reason;
    using engine::Rest;
    struct Case {
        const char* name;
        engine::RenamePair pair;
        Reason reason;
        Rest rest;
        std::string rest_name;
        std::string line;
    };
    const std::string exists = engine::system_error_text(std::make_error_code(std::errc::file_exists));
    // Lines about the current name leave out the new name; the others show both, with the new name
    // trimmed. The name that itself holds " -> " and "：" must come through unchanged.
    const Case cases[] = {
        {"repeated source",
         {"a.txt", "b.txt"},
         Reason::repeated_source,
         Rest::old_name,
         "",
         "a.txt：原名称重复出现在任务中"},
        {"invalid name, trimmed",
         {"a.txt", " b:c "},
         Reason::invalid_name,
         Rest::old_name,
         "",
         "a.txt -> b:c：名称包含非法字符：:"},
        {"missing source", {"a.txt", "b.txt"}, Reason::source_missing, Rest::old_name, "", "a.txt：源对象不存在"},
        {"repeated target", {"a", "b"}, Reason::repeated_target, Rest::old_name, "", "a -> b：目标名称重复"},
        {"held target, back home", {"a", "b"}, Reason::target_exists, Rest::old_name, "", "a -> b：目标已存在"},
        {"held target, back under a numbered name",
         {"a.txt", "b.txt"},
         Reason::target_exists,
         Rest::other_name,
         "a (1).txt",
         "a.txt -> b.txt：目标已存在（已改名为 a (1).txt）"},
        {"final move failed, still hidden",
         {"a", "b"},
         Reason::final_move_failed,
         Rest::temporary_name,
         ".__tmp",
         "a -> b：最终改名失败：" + exists + "（仍在临时名称 .__tmp）"},
        {"a name holding the separators",
         {"x -> y：z", "w"},
         Reason::target_exists,
         Rest::old_name,
         "",
         "x -> y：z -> w：目标已存在"},
        {"not found",
         {"a.txt", "a.txt"},
         Reason::not_found,
         Rest::old_name,
         "",
         "a.txt：找不到该项目，可能已被其他程序移动或删除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RenameResult result;
        engine::ItemRecord& r = result.items.emplace_back();
        r.reason = c.reason;
        r.rest = c.rest;
        // This is the one reason in the table whose line quotes a system error, so the other
        // records carry none.
        if (c.reason == Reason::final_move_failed)
            r.error = engine::fs::store_error(std::make_error_code(std::errc::file_exists));
        if (!c.rest_name.empty()) {
            // The name is kept in the result's shared texts, and the record refers to the first of
            // them as 1, not 0.
            result.texts.push_back(c.rest_name);
            r.rest_text = 1;
        }
        EXPECT_EQ(engine::failure_line({c.pair}, result, 0), c.line);
    }
}
