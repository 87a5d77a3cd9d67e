# Faults of JUCE 7.0.5 that would reach the host. They sit in private code, so the plug-in is built from mended copies of
# a few files, made here.

set(juce_mended_dir ${PROJECT_BINARY_DIR}/juce-mended)

# Takes a file below JUCE's modules folder, then pairs of a text and what replaces it. Each text must stand exactly once
# in the file as the earlier pairs leave it, or as often as a `TIMES n` in front of its pair says: a text found more
# often than meant would mend places it was never meant for, and one found less often leaves a fault in.
function(vantoril_mend_juce file)
    file(READ ${JUCE_MODULES_DIR}/${file} mended)
    set(expected 1)
    set(index 1)

    # The texts hold semicolons, so they are taken by position rather than as a list.
    while(index LESS ARGC)
        set(text "${ARGV${index}}")
        math(EXPR index "${index} + 1")

        if(text STREQUAL "TIMES")
            set(expected "${ARGV${index}}")
            math(EXPR index "${index} + 1")
            continue()
        endif()

        set(replacement "${ARGV${index}}")
        math(EXPR index "${index} + 1")
        vantoril_count_occurrences("${mended}" "${text}" found)

        if(NOT found EQUAL expected)
            message(FATAL_ERROR "${file} holds ${found} times, where its mend expects ${expected}, the text:\n${text}")
        endif()

        string(REPLACE "${text}" "${replacement}" mended "${mended}")
        set(expected 1)
    endwhile()

    set_property(GLOBAL APPEND PROPERTY juce_mended_files ${file})
    set_property(GLOBAL PROPERTY "juce_mended ${file}" "${mended}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${JUCE_MODULES_DIR}/${file})
endfunction()

function(vantoril_count_occurrences haystack needle result)
    string(LENGTH "${needle}" needle_length)
    set(count 0)
    string(FIND "${haystack}" "${needle}" position)

    while(NOT position EQUAL -1)
        math(EXPR count "${count} + 1")
        math(EXPR position "${position} + ${needle_length}")
        string(SUBSTRING "${haystack}" ${position} -1 haystack)
        string(FIND "${haystack}" "${needle}" position)
    endwhile()

    set(${result} ${count} PARENT_SCOPE)
endfunction()

# Every copy names all the mended files in its first line. A compiler cache that reuses a result as long as the files
# that were read last time are unchanged would not see that a new mended file now stands in front of JUCE's own.
function(vantoril_write_mended_juce file text)
    get_property(files GLOBAL PROPERTY juce_mended_files)
    list(JOIN files " " names)

    # Going through a draft keeps the time stamp of a copy that has not changed.
    file(WRITE ${juce_mended_dir}/${file}.draft "// Built with the mended ${names}\n${text}")
    configure_file(${juce_mended_dir}/${file}.draft ${juce_mended_dir}/${file} COPYONLY)
endfunction()

vantoril_mend_juce(juce_audio_processors/format_types/juce_VST3Common.h
    # A copy of a vector allocates on the audio thread in every block.
    "const auto mapping = map[busIndex];"
    "const auto& mapping = map[busIndex];"

    # A block longer than the host announced overruns the scratch buffer. It now grows, once, for such a host.
    "auto getArrayOfWritePointers() {"
    "void fit (int n) { if (n > buffer.getNumSamples()) setSize (buffer.getNumChannels(), n); } auto getArrayOfWritePointers() {"
    "scratchBuffer.clear();"
    "scratchBuffer.clear(); scratchBuffer.fit ((int) data.numSamples);")

vantoril_mend_juce(juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp
    # On Linux each wrapper stops JUCE's message thread for its editors and starts it again afterwards, unaware of the
    # other. With both in one library, two threads would deliver messages at once. This one now shares the VST 2.4
    # wrapper's counted hold on the thread, and takes the messages under the lock of the VST 2.4 side's hand-back.
    "AttachedEventLoop attachedEventLoop;"
    "AttachedEventLoop attachedEventLoop; std::optional<SharedResourcePointer<HostDrivenEventLoop>> hold;"
    "if (! MessageManager::getInstance()->isThisTheMessageThread())"
    "if (! hold) hold.emplace(); const ScopedLock handOver (HostDrivenEventLoop::getHandOverLock()); if (! MessageManager::getInstance()->isThisTheMessageThread())"
    "[this]() { messageThread->start(); }"
    "[this]() { hold.reset(); }"

    # The host removes an editor on the thread of its run loop, which then takes the messages back from whichever
    # thread had them, as it does when it calls the run loop's handlers. The editor is deleted there, as JUCE expects.
    "void unregisterHandlerForFrame (IPlugFrame* plugFrame)"
    "void adoptHostThread() { updateCurrentMessageThread(); } void unregisterHandlerForFrame (IPlugFrame* plugFrame)"
    "tresult PLUGIN_API removed() override"
    "tresult PLUGIN_API removed() override
        {
           #if JUCE_LINUX || JUCE_BSD
            eventHandler->adoptHostThread();
           #endif
            return removeOnHostThread();
        }

        tresult removeOnHostThread()"

    # The sizes in a damaged state's header and trailer are followed out of the data.
    "if (size < 4)"
    "if (size < 176)"
    "return loadVST2CcnKBlock (data + headerLen,"
    "return isPositiveAndNotGreaterThan (headerLen, size - 160) && loadVST2CcnKBlock (data + headerLen,"
    "auto size = (uint64) sizeAsInt;"
    "auto size = (uint64) jmax (0, sizeAsInt);"
    "size -= privateDataSize +"
    "if (privateDataSize > size - jucePrivDataIdentifierSize - sizeof (uint64)) return; size -= privateDataSize +")

vantoril_mend_juce(juce_audio_plugin_client/utility/juce_LinuxMessageThread.h
    # JUCE's thread may already be serving again, handed back below; starting it twice waits ten seconds for nothing.
    "messageThread->start();"
    "if (! messageThread->isRunning()) messageThread->start();"

    # A host may drive the VST 2.4 editors from a thread of their own and then stop calling it. While a VST 3 editor
    # keeps JUCE's thread stopped, that thread would stay the message thread, and every wait for the message manager's
    # lock on the host's main thread, as in deleting an instance, would wait for good. The last VST 2.4 editor to close
    # hands the messages back to JUCE's thread, which the VST 3 wrapper stops again when its host's run loop calls in.
    # Whoever takes the messages while JUCE's thread serves stops it first.
    "    void processPendingEvents()"
    "    struct OpenVst2Editor
    {
        OpenVst2Editor() { ++getCount(); }
        ~OpenVst2Editor() { --getCount(); }
        static std::atomic<int>& getCount() { static std::atomic<int> count { 0 }; return count; }
    };

    /** Taken by every thread that hands the messages over, in either wrapper, so that no two threads start JUCE's
        thread, nor take the messages from each other, at once. */
    static CriticalSection& getHandOverLock()
    {
        static CriticalSection lock;
        return lock;
    }

    /** JUCE's thread may be serving since a hand-back, and would go on delivering beside the caller. */
    void takeMessages()
    {
        const ScopedLock handOver (getHandOverLock());

        if (messageThread->isRunning())
            messageThread->stop();

        MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    }

    void handBackIfNoVst2EditorIsOpen()
    {
        const ScopedLock handOver (getHandOverLock());

        if (OpenVst2Editor::getCount() == 0 && MessageManager::getInstance()->isThisTheMessageThread()
            && ! messageThread->isRunning())
            messageThread->start();
    }

    void processPendingEvents()"
    "void processPendingEvents()
    {
        MessageManager::getInstance()->setCurrentThreadAsMessageThread();"
    "void processPendingEvents()
    {
        takeMessages();")

vantoril_mend_juce(juce_audio_plugin_client/VST/juce_VST_Wrapper.cpp
    # Once two outputs have had the same address, as they may in an empty block, one of them is rendered in a buffer of
    # twice the announced block size for good. A longer block overruns that. It now grows, once, for such a host.
    "const bool isMidiEffect = processor->isMidiEffect();"
    "const bool isMidiEffect = processor->isMidiEffect(); if (numSamples > blockSize * 2) { blockSize = numSamples; deleteTempChannels(); }"

    # The first thread to call in becomes the message thread, and so does each that gives an editor its idle turn. So
    # too each that opens, sizes, scales or closes an editor while another thread drives the events, at the four calls
    # that other systems make under the message manager's lock: a host may build its VST 2.4 editors on a thread of
    # their own. Making an instance is no such call: a host's loading thread would keep the messages after it ends,
    # and the next wait for the message manager's lock would wait for good.
    TIMES 4
    "SharedResourcePointer<HostDrivenEventLoop> hostDrivenEventLoop;
       #else"
    "SharedResourcePointer<HostDrivenEventLoop> hostDrivenEventLoop; hostDrivenEventLoop->takeMessages();
       #else"

    # See the hand-back of the message thread above.
    "SharedResourcePointer<HostDrivenEventLoop> hostEventLoop;"
    "SharedResourcePointer<HostDrivenEventLoop> hostEventLoop; HostDrivenEventLoop::OpenVst2Editor openEditor;"
    "pointer_sized_int handleCloseEditor (VstOpCodeArguments)"
    "pointer_sized_int handleCloseEditor (VstOpCodeArguments args)
    {
        const auto result = closeEditorOnly (args);
       #if JUCE_LINUX || JUCE_BSD
        SharedResourcePointer<HostDrivenEventLoop>()->handBackIfNoVst2EditorIsOpen();
       #endif
        return result;
    }

    pointer_sized_int closeEditorOnly (VstOpCodeArguments)")

vantoril_mend_juce(juce_opengl/opengl/juce_OpenGLContext.cpp
    # A new context stays current on the rendering thread until its first frame. When its editor closes before that,
    # the next frame of another editor crashes in the driver.
    "case InitResult::success: break;"
    "case InitResult::success: OpenGLContext::deactivateCurrentContext(); break;")

vantoril_mend_juce(juce_gui_basics/windows/juce_ComponentPeer.cpp
    # A click makes an X11 window manager focus the host's window, and ours takes the focus back. When the news of that
    # arrives, the component from before the click gets the keys, in place of the text editor that the click opened.
    "if (component.isParentOf (lastFocusedComponent)"
    "if (component.hasKeyboardFocus (true)) return; if (component.isParentOf (lastFocusedComponent)")

vantoril_mend_juce(juce_gui_basics/components/juce_Component.cpp
    # Each child that is painted leaves out the opaque siblings above it, which it looked for among all its siblings
    # above, so that a component with many children that the painted area meets, as a damaged skin's view with
    # thousands of comps, cost the square of their number to paint. The opaque ones are now gathered once.
    "for (int i = 0; i < childComponentList.size(); ++i)"
    "Array<int> opaqueChildren; for (int i = 0; i < childComponentList.size(); ++i) { auto& c = *childComponentList.getUnchecked (i); if (c.flags.opaqueFlag && c.isVisible() && c.affineTransform == nullptr) opaqueChildren.add (i); } for (int i = 0; i < childComponentList.size(); ++i)"
    "for (int j = i + 1; j < childComponentList.size(); ++j)"
    "for (auto* j = std::upper_bound (opaqueChildren.begin(), opaqueChildren.end(), i); j != opaqueChildren.end() && *j < childComponentList.size(); ++j)"
    "auto& sibling = *childComponentList.getUnchecked (j);"
    "auto& sibling = *childComponentList.getUnchecked (*j);")

# Each embedded window's place on the screen is that of its parent plus its own. XWindowSystem keeps one parent's place
# for all, the last one looked up, so with two editors in two host windows each takes the other's, and the one in front
# claims the pointer over both: a click into one sends the help, wheel and clicks over the other to it. Each parent's
# place is now kept apart.
vantoril_mend_juce(juce_gui_basics/native/juce_linux_Windowing.cpp
    "static int numAlwaysOnTopPeers = 0;"
    "static int numAlwaysOnTopPeers = 0;

struct ParentScreenPositions
{
    CriticalSection lock;
    std::map<::Window, Point<int>> positions;
};

static ParentScreenPositions& getParentScreenPositions()
{
    static ParentScreenPositions positions;
    return positions;
}

static void setPhysicalScreenPositionOfParent (::Window parent, Point<int> position)
{
    auto& shared = getParentScreenPositions();
    const ScopedLock lock (shared.lock);
    shared.positions[parent] = position;
}

static Point<int> getPhysicalScreenPositionOfParent (::Window parent)
{
    auto& shared = getParentScreenPositions();
    const ScopedLock lock (shared.lock);
    const auto found = shared.positions.find (parent);
    return found != shared.positions.end() ? found->second : Point<int>();
}"
    "auto physicalParentPosition = XWindowSystem::getInstance()->getPhysicalParentScreenPosition();"
    "auto physicalParentPosition = getPhysicalScreenPositionOfParent (parentWindow);")

vantoril_mend_juce(juce_gui_basics/native/x11/juce_linux_XWindowSystem.cpp
    "parentScreenPosition = Point<int> (rootX - wx, rootY - wy);"
    "parentScreenPosition = Point<int> (rootX - wx, rootY - wy); setPhysicalScreenPositionOfParent (parentWindow, parentScreenPosition);")

vantoril_mend_juce(juce_events/messages/juce_MessageManager.cpp
    # The message thread's id is written under a mutex, and was read without it where a thread asks whether it holds the
    # message manager's lock, as the OpenGL thread does for every frame while a host moves the message thread.
    "return thisThread == messageThreadId || thisThread == threadWithLock.get();"
    "return isThisTheMessageThread() || thisThread == threadWithLock.get();")

vantoril_mend_juce(juce_events/native/juce_linux_Messaging.cpp
    # The queue handed out its first message by moving all the others up, so that a burst of messages, as when each of
    # the thousands of items of a damaged state announces itself, cost the square of its length on the message thread.
    "\nnamespace juce\n{"
    "\n#include <deque>\n\nnamespace juce\n{"
    "ReferenceCountedArray <MessageManager::MessageBase> queue;"
    "std::deque<MessageManager::MessageBase::Ptr> queue;"
    "queue.add (msg);"
    "queue.emplace_back (msg);"
    "return queue.removeAndReturn (0);"
    "if (queue.empty()) return nullptr; auto next = std::move (queue.front()); queue.pop_front(); return next;")

vantoril_mend_juce(juce_core/xml/juce_XmlDocument.cpp
    # An attribute's value grew by an exact allocation and a search for its end at each entity and at each run of text
    # between them, so that a long one cost the square of its length. It is now gathered in a stream and stored once.
    "auto quote = readNextChar();"
    "struct GatheredText { explicit GatheredText (String& s) : target (s) {} ~GatheredText() { target += text.toUTF8(); } String& target; MemoryOutputStream text; } gathered (result); auto quote = readNextChar();"
    "readEntity (result);"
    "String entity; readEntity (entity); gathered.text << entity;"
    # Before a run of text, the whitespace and what else stands in front of it are skipped, and then read again as part
    # of the text. A processing instruction there was skipped the first time only, so the text stopped in front of it
    # and the same steps began again for ever, as in <a><?x?>t</a>. The text now skips it too.
    "if (input[1] == '!' && input[2] == '-' && input[3] == '-')"
    "if (input[1] == '?') { input += 2; auto closeBracket = input.indexOf (CharPointer_ASCII (\"?>\")); if (closeBracket < 0) { setLastError (\"unterminated processing instruction\", false); outOfData = true; return; } input += closeBracket + 2; continue; } if (input[1] == '!' && input[2] == '-' && input[3] == '-')"

    TIMES 2
    "result.appendCharPointer (start, input);"
    "gathered.text.write (start.getAddress(), (size_t) (input.getAddress() - start.getAddress()));")

vantoril_mend_juce(juce_core/xml/juce_XmlElement.cpp
    # An element after a text gave up the single line that it was written on, and its first child then wrote the lack
    # of line ends as a line end. Saving a state that had kept such a text read through a null pointer.
    "lastWasTextNode ? 0 : (indentationLevel + (indentationLevel >= 0 ? 2 : 0))"
    "lastWasTextNode ? jmin (0, indentationLevel) : (indentationLevel + (indentationLevel >= 0 ? 2 : 0))")

vantoril_mend_juce(juce_core/javascript/juce_JSON.cpp
    # An integer too long for 64 bits overflowed into another number. It is now read as a double, as the JSON grammar
    # allows.
    "intValue = intValue * 10 + digit;"
    "if (intValue > (std::numeric_limits<int64>::max() - digit) / 10) { currentLocation = originalPos; auto asDouble = CharacterFunctions::readDoubleValue (currentLocation); return var (isNegative ? -asDouble : asDouble); } intValue = intValue * 10 + digit;"
    # A minus that no digit follows reached the number reader, which asserts that it begins with one, and then began
    # the number below zero with whatever stood there, so that a long run of digits after a quote overflowed downwards.
    "return parseNumber (true);"
    "if (! CharacterFunctions::isDigit (peekChar())) throwError (\"Syntax error in number\", currentLocation); return parseNumber (true);")

vantoril_mend_juce(juce_core/text/juce_CharacterFunctions.h
    # A number's exponent was gathered in an int that overflowed past ten digits, so that 1e4294967297 read as 10. Past
    # a billion further digits no longer count. Every double is infinite or zero there, unless a gigabyte of digits in
    # front of its point, left out of the number and counted apart, brings it back.
    "exponent = (exponent * 10) + digit;"
    "exponent = std::min (exponent, 100000000) * 10 + digit;"
    # The branch that MinGW compiles.
    "exponent = (exponent * 10) + ((int) text.getAndAdvance() - '0');"
    "exponent = std::min (exponent, 100000000) * 10 + ((int) text.getAndAdvance() - '0');"

    # Elsewhere the number goes to strtod as at most 18 digits and an exponent of three figures, to which the digits
    # left out add. One of four figures was written as three, the first past nine, where strtod stops, so that "1" and
    # 1100 zeros read as 1e17. Whether a number was out of range was told by its exponent alone, so that 0e400 read as
    # infinite. Past three figures every double is infinite or zero whatever its digits, and strtod tells which.
    "auto exponentDivisor = 100;"
    "exponent = std::min (exponent, 999); auto exponentDivisor = 100;"
    "if (exponent < std::numeric_limits<double>::min_exponent10 - 1)
                    return isNegative ? -0.0 : 0.0;"
    ""
    "else if (exponent > std::numeric_limits<double>::max_exponent10 + 1)
            {
                return isNegative ? -inf : inf;
            }"
    ""

    # The zeros between the point and the first other digit took places of the 18, so that a number behind 18 of them
    # read as 0, and one that the state writes below 0.1 came back changed in its last bit. They are left out and
    # counted in the exponent, as far as the cap above: no double lies that far behind the point. A zero with no other
    # digit keeps one, so that strtod still reads its sign.
    "if (decimalPointFound)
                {"
    "if (decimalPointFound)
                {
                    if (numSigFigs == 0 && digit == 0)
                    {
                        leadingZeros = true;
                        extraExponent = std::max (extraExponent, -100000000) - 1;
                        continue;
                    }
"
    "auto writeExponentDigits"
    "if (numSigFigs == 0)
            *writePtr++ = '0';

        auto writeExponentDigits"
    "else if (extraExponent > 0)
        {
            *writePtr++ = 'e';
            writeExponentDigits (extraExponent, writePtr);"
    "else if (extraExponent != 0)
        {
            *writePtr++ = 'e';

            if (extraExponent < 0)
                *writePtr++ = '-';

            writeExponentDigits (std::abs (extraExponent), writePtr);")

get_property(mended_files GLOBAL PROPERTY juce_mended_files)

foreach(file IN LISTS mended_files)
    get_property(mended GLOBAL PROPERTY "juce_mended ${file}")
    vantoril_write_mended_juce(${file} "${mended}")
endforeach()

# A mended header is reached through a copy of its module's header, which stands in front of JUCE's own for every
# target. With both in one program, the linker would choose for all callers between two versions of an inline function:
# one file of ours that read a number through JUCE's header undid the mended reader everywhere. The copy names the
# module's files through the search path, which finds each one mended or else in JUCE's folder.
file(READ ${JUCE_MODULES_DIR}/juce_core/juce_core.h original)
string(REGEX REPLACE "#include \"([^\"]+)\"" "#include <juce_core/\\1>" through_search_path "${original}")

foreach(file IN LISTS mended_files)
    if(file MATCHES "^juce_core/.*\\.h$")
        vantoril_count_occurrences("${through_search_path}" "#include <${file}>" found)

        if(NOT found EQUAL 1)
            message(FATAL_ERROR "The copy of juce_core.h includes ${found} times, where its mend expects once:\n${file}")
        endif()
    endif()
endforeach()

vantoril_write_mended_juce(juce_core/juce_core.h "${through_search_path}")

# A relative include looks beside the including file first, so these copies of the modules pick the mended files.
foreach(module IN ITEMS juce_core juce_events juce_gui_basics juce_opengl)
    if(NOT ${module}/${module}.cpp IN_LIST mended_files)
        file(READ ${JUCE_MODULES_DIR}/${module}/${module}.cpp original)
        vantoril_write_mended_juce(${module}/${module}.cpp "${original}")
    endif()

    set_source_files_properties(${juce_mended_dir}/${module}/${module}.cpp PROPERTIES
        INCLUDE_DIRECTORIES ${JUCE_MODULES_DIR}/${module})
endforeach()

# Where the copies of the wrappers find what they include by a relative path.
set(juce_wrapper_include_dirs ${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST3)

# Takes the part of a text that begins where `start` stands, which must be once, and ends in front of the first `end`
# after it.
function(vantoril_take_juce_text text start end result)
    vantoril_count_occurrences("${text}" "${start}" found)

    if(NOT found EQUAL 1)
        message(FATAL_ERROR "JUCE's text holds ${found} times, where one is expected, the text:\n${start}")
    endif()

    string(FIND "${text}" "${start}" position)
    string(SUBSTRING "${text}" ${position} -1 text)
    string(FIND "${text}" "${end}" length)

    if(length EQUAL -1)
        message(FATAL_ERROR "JUCE's text holds no end after the text:\n${start}")
    endif()

    string(SUBSTRING "${text}" 0 ${length} text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# MinGW compiles a number reader of JUCE's own, which no build here compiles: the Windows one leaves out JUCE's modules,
# which need a zlib that Debian has not for MinGW. Writes that branch of the mended reader, with the helper it calls,
# into `header` as functions of the tests, so that they can run it too.
function(vantoril_write_mingw_number_reader header)
    get_property(mended GLOBAL PROPERTY "juce_mended juce_core/text/juce_CharacterFunctions.h")
    vantoril_take_juce_text("${mended}" "static double readDoubleValue (CharPointerType& text) noexcept"
        "/** Parses a character string, to read a floating-point value. */" reader)

    file(READ ${JUCE_MODULES_DIR}/juce_core/text/juce_CharacterFunctions.cpp helpers)
    vantoril_take_juce_text("${helpers}" "double CharacterFunctions::mulexp10" "\n}" power)
    string(REPLACE "CharacterFunctions::mulexp10" "mulexp10" power "${power}")

    file(WRITE ${header}.draft "// Written when configuring: the mended number reader of JUCE as MinGW compiles it
#pragma once

#include <juce_core/juce_core.h>

#pragma push_macro (\"JUCE_MINGW\")
#undef JUCE_MINGW
#define JUCE_MINGW 1

namespace kerv::test::mingw
{

inline ${power}
}

template <typename CharPointerType>
${reader}
} // namespace kerv::test::mingw

#pragma pop_macro (\"JUCE_MINGW\")
")
    configure_file(${header}.draft ${header} COPYONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${JUCE_MODULES_DIR}/juce_core/text/juce_CharacterFunctions.cpp)
endfunction()
