# The areas that `ctest -L AREA` runs. A test is in the area of the folder that holds it: its top folder under
# tests/ (engine, server, bake, flow, cmake, journey for the scripts), and a game test also in its feature's
# (tests/game/tuning/ is tuning). The table below adds to an area what a change there can break elsewhere: the
# flows and journeys that play it, and the guards of what it shares, such as the wire test. Read both when the
# build is configured and when ctest lists the tests that it found in a program.

# curbhop_test_area(AREA [FOLDERS folder...] [TESTS pattern...]): the tests in those folders under tests/, and those
# whose names match a pattern, are in AREA too.
function(curbhop_test_area area)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;TESTS")
    set(curbhop_test_areas ${curbhop_test_areas} ${area} PARENT_SCOPE)
    set(curbhop_area_${area}_folders ${arg_FOLDERS} PARENT_SCOPE)
    set(curbhop_area_${area}_tests "${arg_TESTS}" PARENT_SCOPE)
endfunction()

set(curbhop_test_areas "")
set(wire_test "^Wire\\.")
curbhop_test_area(wire FOLDERS server cmake TESTS ${wire_test})
curbhop_test_area(server FOLDERS game/api cmake TESTS "^Journey\\.together\\.")
curbhop_test_area(content FOLDERS bake cmake TESTS "^ShippedContent\\." "/StockCar\\.")
curbhop_test_area(core TESTS "^(Session|SpoiltLoading|SpoiltJourney)\\." "^Journey\\.(start|sign-in|monkey)")
curbhop_test_area(ui TESTS "^Dialogs\\." "^Journey\\.(gallery/|gizmo|shared-|more-controls)")
curbhop_test_area(input TESTS "^Journey\\.(more-controls|repeater|typing|gallery/)")
curbhop_test_area(vehicle TESTS "^(DrivingScreen|Effects)\\." "^Journey\\.(first-drive|hopping)")
curbhop_test_area(tuning TESTS ${wire_test} "^(Tuning|CustomRimsFlow)\\."
                               "^Journey\\.(tuning|custom-rims|paint-aspect|restart\\.glow|together\\.rims)")
curbhop_test_area(decals TESTS ${wire_test}
                               "^Journey\\.(accessories|decal|show-car|restart\\.decals|together\\.community-groups)")
curbhop_test_area(garage TESTS ${wire_test} "^(Garage|GarageStage|GarageEditor|DecoratedGarage)\\."
                               "^Journey\\.(garage|second-car|together\\.garage-visit)")
curbhop_test_area(events TESTS ${wire_test} "^(CityEvents|Contests|Dances|LevelUp)\\."
                               "^Journey\\.(checkpoint-race|navigation-race|classic-dance|show-dance|dance-)")
curbhop_test_area(world TESTS "^Places\\." "^Journey\\.(city-map|free-ride|photographs)")
curbhop_test_area(multiplayer TESTS ${wire_test} "^(BackendDown|RoomPlay)\\."
                                    "^Journey\\.(leaderboards|together\\.(meet|room|follow))")
curbhop_test_area(social TESTS ${wire_test}
                               "^(ClubScreens|SocialScreens|SocialScreenFlow|LateReplyFlow|Notifications)\\."
                               "^(DirectOfferFlow|Feedback)\\."
                               "^Journey\\.(clubs|social|notifications|help-and-support|together\\.(clubs|follow))")
curbhop_test_area(market TESTS ${wire_test} "^MarketSaleFlow\\." "^Journey\\.(dealer|market-sale|together\\.market)")
curbhop_test_area(settings TESTS "^Settings\\.")

# Sets `out` to the areas of the test called `test` whose source is in `folder`, relative to tests/.
function(curbhop_test_areas_of out folder test)
    string(REGEX MATCH "^[^/]+" top "${folder}")
    string(REGEX REPLACE "^journeys$" "journey" top "${top}")
    set(areas ${top})
    if(folder MATCHES "^game/([^/]+)")
        list(APPEND areas ${CMAKE_MATCH_1})
    endif()
    foreach(area IN LISTS curbhop_test_areas)
        foreach(prefix IN LISTS curbhop_area_${area}_folders)
            if(folder STREQUAL prefix OR folder MATCHES "^${prefix}/")
                list(APPEND areas ${area})
            endif()
        endforeach()
        foreach(pattern IN LISTS curbhop_area_${area}_tests)
            if(test MATCHES "${pattern}")
                list(APPEND areas ${area})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES areas)
    set(${out} ${areas} PARENT_SCOPE)
endfunction()

# Labels a test that the build adds itself, from the folder of tests/ that it stands for.
function(curbhop_test_labels test folder)
    curbhop_test_areas_of(areas ${folder} ${test})
    set_tests_properties(${test} PROPERTIES LABELS "${areas}")
endfunction()
